#pragma once
// The magnetic line (CMC-7) printed at the foot of Brazilian cheques:
// <BBBAAAAD<CCCNNNNNNT>DAAAAAAAAAAD: (34 characters).
#include <QString>
#include <optional>

struct TLinhaCMC7 {
    QString banco;        // characters 2-4
    QString agencia;      // characters 5-8
    QString conta;        // the account ending at character 32 (7 digits for bank 237, 8 for 001,
                          // else 10), without leading zeros and with "-" before its last digit
    QString numeroCheque; // characters 14-19
};

// The fields of a valid line; nothing when the line is not a CMC-7 line: wrong length or
// separators, or a character that is not a digit in a field that is read.
std::optional<TLinhaCMC7> LerLinhaCMC7(const QString &linha);
