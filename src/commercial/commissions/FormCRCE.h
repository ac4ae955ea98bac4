#pragma once
// "Manutenção de Comissões" (menu key formcrce): the commission lines of a sales-staff
// category per product commission category and company, with payment plan and customer
// group. "&Buscar" chooses the category, "&Alterar" opens the entry line (Enter in "% Máximo"
// posts the line into the grid: the same product category and company edits its line),
// "&Gravar" writes the category's lines in one short transaction (TDMComissao).
#include "commercial/commissions/DMComissao.h"
#include "framework/forms/FormBase.h"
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

class TFormCRCE : public TFormBase {
    Q_OBJECT
public:
    explicit TFormCRCE(QWidget *pai = nullptr);
    ~TFormCRCE() override;
    int topicoAjudaJanela() const override { return 88; }

    QLabel *PanelCodigo = nullptr;
    QLineEdit *EditCatCom = nullptr, *EditRCADes = nullptr;
    QToolButton *tbAlterar = nullptr, *tbGravar = nullptr, *tbBuscar = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QLineEdit *EditCECod = nullptr, *EditCEDes = nullptr, *EditGCCod = nullptr, *EditGCDes = nullptr, *EditGCSigla = nullptr,
              *EditPlPgCod = nullptr, *EditPlPgDes = nullptr, *EditEmpCod = nullptr, *EditEmpDes = nullptr;
    QLineEdit *EditPercCom = nullptr, *EditPercDesc = nullptr, *EditPercInter = nullptr, *EditPercDed = nullptr, *EditPercMin = nullptr,
              *EditPercMax = nullptr;
    QToolButton *bbCE = nullptr, *bbGC = nullptr, *bbPlPg = nullptr, *bbEmp = nullptr;
    QTableWidget *DBGridCol = nullptr;
    const QList<QLabel *> &RotulosEntrada() const { return m_rotulos; }

    TDMComissao &DM() { return *m_dm; }
    bool emEdicao() const { return m_edicao; }

    void tbBuscarClick();
    // The category as chosen by the search (tests and the search itself).
    void AbrirCategoria(int categoria);
    void tbAlterarClick();
    bool tbGravarClick();   // true when saved
    void IncluirLinha();    // Enter in "% Máximo"
    // A product category in the grid asks what to do with its line (the company lookup found).
    void VerificarLinhaExistente();
    void LimparEntrada();

protected:
    void FormKeyPress(QObject *sender, QChar &tecla) override;
    void FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift) override;
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void DefinirEdicao(bool edicao);
    void MostrarLinhas();
    void CopiarLinha(int linha);   // double click: the row into the entry line
    std::unique_ptr<TDMComissao> m_dm;
    TCriadorLookup *m_lookupCE = nullptr, *m_lookupGC = nullptr, *m_lookupPlPg = nullptr, *m_lookupEmp = nullptr;
    bool m_edicao = false;
    QList<QLabel *> m_rotulos;   // the entry line's labels
    TInstanciaJanela<TFormCRCE> m_instancia{FormCRCE, this};
};
