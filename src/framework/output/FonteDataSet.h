#pragma once
// A dataset (TDataSet) as rows to export: its rows in order and its visible fields, with
// the typed values as read (so a workbook gets numbers and dates, not their display text).
// The dataset's current row does not move; a row being edited or inserted is posted first,
// so the export has what the user sees.
#include "framework/output/FonteExportacao.h"

#include <vector>

class TCampo;
class TDataSet;

class TFonteDataSet : public TFonteExportacao {
public:
    explicit TFonteDataSet(TDataSet &ds) : m_ds(ds) {}

    void abrir() override;
    bool proximo() override;
    bool vazia() override;
    int quantidadeCampos() const override { return int(m_campos.size()); }
    QString rotulo(int campo) const override;
    TipoCampo tipo(int campo) const override;
    QVariant valor(int campo) const override;

private:
    TDataSet &m_ds;
    std::vector<TCampo *> m_campos;
    int m_linha = -1;
};
