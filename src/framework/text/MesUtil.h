#pragma once
// Month names as the windows show them.
#include <QString>

class TMesUtil {
public:
    TMesUtil() = delete;
    // "Janeiro" .. "Dezembro" for 1 .. 12; "" for any other number.
    static QString NomeMes(int mes);
};
