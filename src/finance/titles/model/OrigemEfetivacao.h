#pragma once
// The kind of document whose titles a settlement effectivates: invoice, service invoice or
// CT-e (the title columns cpr.cprnfcod, cprservcod, cprctecod).
#include <QString>
#include <cstdint>

using TOrigemEfetivacao = std::uint8_t;
inline constexpr TOrigemEfetivacao OrigemNotaFiscal = 0;
inline constexpr TOrigemEfetivacao OrigemServico = 1;
inline constexpr TOrigemEfetivacao OrigemCTe = 2;

// "NF", "SE" and "CT" (any case) give 0, 1 and 2; another text gives 0 with encontrado false.
TOrigemEfetivacao OrigemEfetivacaoPorSigla(bool &encontrado, const QString &sigla);
