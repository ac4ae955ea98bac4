#pragma once
// An open query (TConsulta) as rows to export. The query is not owned; it ends on its last row.
#include "framework/output/FonteExportacao.h"

class TFonteConsulta : public TFonteExportacao {
public:
    explicit TFonteConsulta(TConsulta &consulta) : m_consulta(consulta) {}

    void abrir() override;
    bool proximo() override;
    bool vazia() override;
    int quantidadeCampos() const override { return m_consulta.quantidadeColunas(); }
    QString rotulo(int campo) const override { return m_consulta.nomeColuna(campo); }
    TipoCampo tipo(int campo) const override { return m_consulta.tipoColuna(campo); }
    QVariant valor(int campo) const override { return m_consulta.valor(campo); }

private:
    TConsulta &m_consulta;
    bool m_inicio = true;
    bool m_fim = false;
};
