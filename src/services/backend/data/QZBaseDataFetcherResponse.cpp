/*
 * Turns the text of an answer into the envelope's fields.
 */
#include "services/backend/data/QZBaseDataFetcherResponse.h"

#include "engine/data/Json.h"

QZBaseDataFetcherResponse QZBaseDataFetcherResponse::Parse(std::string_view text) {
    const Data document = Json::Parse(text);
    if (!document.IsMap()) Fail("the answer is no JSON object");
    const Data& code = document["code"];
    // An object without a code gets -1, so it never passes for a success.
    return {code.IsNull() ? QZBaseDataFetcherResponseCode::NoData : code.AsInt(), document["msg"].TextOr(),
            document["message"].TextOr(), document["data"]};
}
