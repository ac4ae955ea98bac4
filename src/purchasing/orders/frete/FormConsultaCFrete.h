#pragma once
// "Consultar Conhecimento de Frete" (formconsultacfrete): the freight bills of the companies
// the user may access, both kinds, by operation, carrier, sender, CFOP, number, series, dates
// and the invoices' value, with each bill's invoices and instalments, and their export.
#include "framework/forms/FormBase.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TDataSet;
class TFonteDados;
class TFrameValorMinMax;

class TFormConsultaCFrete;
inline TFormConsultaCFrete *FormConsultaCFrete = nullptr;

class TFormConsultaCFrete : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaCFrete(QWidget *pai = nullptr);
    ~TFormConsultaCFrete() override;

    QToolButton *tbSelecionar, *tbExportar, *tbAjuda, *tbSair;
    QTabWidget *PageControl;
    QLineEdit *EditOperacao, *EditOperacaoDes, *EditFornecedor, *EditFornecedorDes, *EditRemetente, *EditRemetenteDes, *EditCFOP, *EditCFOPDes,
        *EditNumero, *EditSerie, *EditSubSerie;
    QPushButton *BtnOperacao, *BtnFornecedor, *BtnRemetente, *BtnCFOP;
    QDateEdit *DataIni, *DataFim;
    QCheckBox *CheckQualquerData, *CheckCrescente;
    QComboBox *ComboTipoData, *ComboOrdem;
    TFrameValorMinMax *FrameValor;
    QTableView *GridCFrete, *GridNF, *GridCFPg;

    bool Selecionar();
    // the export of the list; the base name (folder and name without extension) for tests
    void Exportar(const QString &nomeBase = {});
    TDataSet &Lista() { return *m_cfrete; }
    TDataSet &Notas() { return *m_nf; }
    TDataSet &Parcelas() { return *m_cfpg; }

private:
    void mostrarDetalhes();
    std::unique_ptr<TDataSet> m_cfrete, m_nf, m_cfpg;
};
