#pragma once
// Errors of the dataset layer (closed dataset, wrong state, missing field, bad value,
// required field, failed update). The texts are the data-access layer's own, which the
// exception display recognises ("must have a value", "is not a valid ...").
#include "framework/core/Excecao.h"

class TCampo;

class ErroDataSet : public Excecao {
public:
    explicit ErroDataSet(QString mensagem, TCampo *campo = nullptr) : Excecao(std::move(mensagem)), m_campo(campo) {}
    // The field the error belongs to (not owned), when there is one.
    TCampo *campo() const { return m_campo; }
    QString nomeClasse() const override { return QStringLiteral("EDatabaseError"); }

private:
    TCampo *m_campo;
};
