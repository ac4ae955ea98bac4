#pragma once
// A Qt item model (grid of a listing window) as rows to export: top-level rows in order,
// labels from the horizontal header, values of the edit role.
#include "framework/output/FonteExportacao.h"

class QAbstractItemModel;

class TFonteModelo : public TFonteExportacao {
public:
    explicit TFonteModelo(const QAbstractItemModel *modelo) : m_modelo(modelo) {}

    void abrir() override { m_linha = -1; }
    bool proximo() override;
    bool vazia() override;
    int quantidadeCampos() const override;
    QString rotulo(int campo) const override;
    TipoCampo tipo(int campo) const override { return TipoDoValor(valor(campo)); }
    QVariant valor(int campo) const override;

private:
    const QAbstractItemModel *m_modelo;
    int m_linha = -1;
};
