# The resource "ClientConfig": the build values of the client's configuration, enciphered with the
# build's DES key. On a desktop the four addresses give way to the embedded server or the flags.
set(XQ_VERSION_CODE 100 CACHE STRING "The version as the update service counts it")
set(XQ_APP_ID "xiangqi" CACHE STRING "The game's id at the platform service")
set(XQ_SERVER_URL "ws://127.0.0.1:10000" CACHE STRING "The game server")
set(XQ_SERVICES_URL "http://127.0.0.1:10001" CACHE STRING "The platform service")
set(XQ_ACCOUNT_URL "http://127.0.0.1:10001" CACHE STRING "The account service and its user centre")
set(XQ_HOUSE_AD_URL "http://127.0.0.1:10001" CACHE STRING "The TV's house adverts")
option(XQ_TV_MODE "The TV edition" OFF)
option(XQ_LOG "Log the traffic with the servers" OFF)
option(XQ_SUPPORT_IAA "Offer rewards for adverts" ON)
option(XQ_SUPPORT_IAP "Offer purchases" ON)
option(XQ_SECOND_MAIN_MENU "Use the second template of the main menu" OFF)

block()
    foreach(flag IN ITEMS XQ_TV_MODE XQ_LOG XQ_SUPPORT_IAA XQ_SUPPORT_IAP XQ_SECOND_MAIN_MENU)
        if(${flag})
            set(${flag} true)
        else()
            set(${flag} false)
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/ClientConfig.json @ONLY CONTENT [[
{
    "Version": "@PROJECT_VERSION@",
    "VersionCode": @XQ_VERSION_CODE@,
    "TVMode": @XQ_TV_MODE@,
    "Log": @XQ_LOG@,
    "ZentaAppID": "@XQ_APP_ID@",
    "SupportIAA": @XQ_SUPPORT_IAA@,
    "SupportIAP": @XQ_SUPPORT_IAP@,
    "IsChangeMainMenu": @XQ_SECOND_MAIN_MENU@,
    "ServerURL": "@XQ_SERVER_URL@",
    "ServicesURL": "@XQ_SERVICES_URL@",
    "AccountURL": "@XQ_ACCOUNT_URL@",
    "HouseAdURL": "@XQ_HOUSE_AD_URL@"
}
]])

    # Triple DES with one key written three times is single DES, which OpenSSL no longer offers.
    string(HEX "${XQ_DES_KEY}${XQ_DES_KEY}${XQ_DES_KEY}" key)
    string(HEX "${XQ_DES_IV}" iv)
    execute_process(COMMAND openssl enc -des-ede3-cbc -K ${key} -iv ${iv} -base64 -A
                            -in ${PROJECT_BINARY_DIR}/ClientConfig.json
                    OUTPUT_VARIABLE enciphered COMMAND_ERROR_IS_FATAL ANY)
    file(CONFIGURE OUTPUT ${XQ_GENERATED_ASSETS}/ClientConfig.txt CONTENT "${enciphered}")
endblock()
