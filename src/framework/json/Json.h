#pragma once

// The JSON value tree: the one header to include. The whole client speaks in these three names.

#include "framework/json/IToJson.h"
#include "framework/json/JArray.h"
#include "framework/json/JExceptions.h"
#include "framework/json/JObject.h"
#include "framework/json/JToken.h"
#include "framework/json/JValue.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JObject;
using Tessel::Data::Json::JToken;
