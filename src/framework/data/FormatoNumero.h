#pragma once
// A number display format (see FormatarNumero in FormatoCampo.h) read once and applied to many
// values: a line plan's column formats thousands of values with one format.
#include "framework/core/Decimal.h"

#include <QString>

// The same result as FormatarNumero(formato, valor) for each value.
class TFormatoNumero {
public:
    explicit TFormatoNumero(const QString &formato);
    QString formatar(const Decimal &valor) const;

private:
    struct Secao {
        QString texto, prefixo, sufixo;
        bool temDigitos = false, agrupa = false;
        int minimoInteiro = 0, casas = 0, minimoCasas = 0;
    };
    static Secao lerSecao(const QString &secao);
    bool m_vazio = false, m_temNegativa = false;
    Secao m_positiva, m_negativa;
};
