#pragma once
// "Manutenção de Comissões" (menu key formcrce): the commission lines of a sales-staff
// category per product commission category and company, with payment plan and customer
// group. "&Buscar" chooses the category, "&Alterar" opens the entry line (Enter in "% Máximo"
// posts the line into the grid: the same product category and company edits its line),
// "&Gravar" writes the category's lines in one short transaction (TDMComissao).
#include "commercial/commissions/DMComissao.h"
#include "commercial/commissions/JanelaLinhasComissao.h"
#include "framework/forms/InstanciaJanela.h"

#include <QList>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;
class TCriadorLookup;

class TFormCRCE;
inline TFormCRCE *FormCRCE = nullptr;

class TFormCRCE : public TFormLinhasComissao {
    Q_OBJECT
public:
    explicit TFormCRCE(QWidget *pai = nullptr);
    ~TFormCRCE() override;

    QLineEdit *EditCatCom = nullptr;
    QLineEdit *EditCECod = nullptr, *EditCEDes = nullptr, *EditGCCod = nullptr, *EditGCDes = nullptr, *EditGCSigla = nullptr,
              *EditPlPgCod = nullptr, *EditPlPgDes = nullptr, *EditEmpCod = nullptr, *EditEmpDes = nullptr;
    QLineEdit *EditPercCom = nullptr, *EditPercDesc = nullptr, *EditPercInter = nullptr, *EditPercDed = nullptr, *EditPercMin = nullptr,
              *EditPercMax = nullptr;
    QToolButton *bbCE = nullptr, *bbGC = nullptr, *bbPlPg = nullptr, *bbEmp = nullptr;
    QTableWidget *DBGridCol = nullptr;
    const QList<QLabel *> &RotulosEntrada() const { return m_rotulos; }

    TDMComissao &DM() { return *m_dm; }

    void tbBuscarClick() override;
    // The category as chosen by the search (tests and the search itself).
    void AbrirCategoria(int categoria) override;
    bool tbGravarClick() override;
    void IncluirLinha() override;    // Enter in "% Máximo"
    // A product category in the grid asks what to do with its line (the company lookup found).
    void VerificarLinhaExistente();
    void LimparEntrada() override;

protected:
    void habilitarEntrada(bool edicao) override;
    QLineEdit *primeiroEditEntrada() const override { return EditCECod; }
    QLineEdit *ultimoEditEntrada() const override { return EditPercMax; }
    void fecharDados() override { m_dm->Fechar(); }

private:
    void MostrarLinhas();
    void CopiarLinha(int linha);   // double click: the row into the entry line
    std::unique_ptr<TDMComissao> m_dm;
    TCriadorLookup *m_lookupCE = nullptr, *m_lookupGC = nullptr, *m_lookupPlPg = nullptr, *m_lookupEmp = nullptr;
    QList<QLabel *> m_rotulos;   // the entry line's labels
    TInstanciaJanela<TFormCRCE> m_instancia{FormCRCE, this};
};
