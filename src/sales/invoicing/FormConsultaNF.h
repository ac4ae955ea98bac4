#pragma once
// "Consultar Nota Fiscal": the filters of the invoice query, the result with its totals in
// the status line, the items and observation of the invoice under the cursor, the export,
// the two reports and "&Salvar como". It reads; only "&Salvar como" writes (a new order).
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "sales/invoicing/ConsultaNF.h"

#include <QColor>
#include <QHash>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TDataSet;
class TFonteDados;
class TRelatorioJasper;

// The colour of an invoice row of the result: purple with returns, else by the NF-e situation
// (authorised green, rejected olive, denied red, cancelled maroon, voided grey, black otherwise).
QColor CorNotaConsultaNF(TDataSet &ds, int linha);
// The colour of a detail row by its status column: the invoice's instalments settled ("E")
// green; the documents settled ("BA") green, launched ("LA") black, renegotiated ("RN")
// purple, cancelled ("EX") red; black otherwise.
QColor CorStatusConsultaNF(TDataSet &ds, int linha, const QString &campo, const QHash<QString, QColor> &cores);
const QHash<QString, QColor> &CoresParcelasConsultaNF();
const QHash<QString, QColor> &CoresDocumentosConsultaNF();

class TFormConsultaNF;
inline TFormConsultaNF *FormConsultaNF = nullptr;

class TFormConsultaNF : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaNF(QWidget *pai = nullptr);
    ~TFormConsultaNF() override;

    QPushButton *tbSelecionar, *ToolButton5, *ToolButton3, *tbSair, *bbImprimirNFItens, *bbImprimirNF;
    QTabWidget *PageControl = nullptr, *PageDetalhes = nullptr;
    QLineEdit *EditEmp, *Edit1, *Edit3, *EditCarCod, *Editnfnum, *EditSerie, *Editpar, *EditOpnfCod, *EditTipoOpnfCod, *EditNFEspecie,
        *EditGrupoCliCod, *EditAVCod, *EditPedido, *EditRcaCod, *EditRcaAltCod, *EditProCod, *EditUveCod, *EditLoteCod, *EditNfDevNum,
        *EditNfDevSerie, *EditTCCod, *EditPPCod, *EditCFOPCod, *EditTranspCod, *Edit4, *Edit5, *EditFornCod, *EditUF;
    QComboBox *rdNatureza, *ComboData, *ComboFlagV, *RGEx, *cbInstituicao, *cbInvestidor, *CBSitReceita, *ComboSta, *ComboNfDevol,
        *ComboNotas, *cbTipoForn, *ComboUF, *ComboBox1;
    QDateEdit *Dti, *Dtf;
    QCheckBox *CheckQData, *CheckBox1;
    QTableView *GridNF = nullptr, *GridItens = nullptr;
    // "Parcelas": "Originais", "Efetivadas - Atuais", "Histórico"
    QTableView *GridParcelas = nullptr, *GridDocumentos = nullptr, *GridHistoricoDocumentos = nullptr;
    // the description and the list button of a code filter
    QLineEdit *Descricao(QLineEdit *codigo) const { return m_descricoes.value(codigo); }
    QToolButton *BotaoLista(QLineEdit *codigo) const { return m_botoes.value(codigo); }
    QPlainTextEdit *MemoObs = nullptr;
    QPlainTextEdit *MemoTextoSugerido = nullptr;   // "Texto Sugerido" of the correction letter under the cursor
    QLabel *LabelTotais = nullptr;

    TDataSet &QueryNF() { return *m_nf; }
    TDataSet &QueryDocumentos() { return *m_documentos; }
    TDataSet &QueryHistoricoDocumentos() { return *m_historicoDocumentos; }
    TDataSet &QueryParcelas() { return *m_parcelas; }
    TDataSet &QueryItens() { return *m_itens; }
    TDataSet &QueryLotes() { return *m_lotes; }
    TDataSet &QueryCartas() { return *m_cartas; }
    TDataSet &QueryHistorico() { return *m_historico; }
    const TTotaisConsultaNF &Totais() const { return m_totais; }
    TFiltrosConsultaNF Filtros() const;

    // "&Selecionar": a refusal of the filters is shown as a warning before any SQL.
    bool Selecionar();
    void Exportar();
    void SalvarComo();
    void Imprimir(const QString &relatorio);
    // The report request of the filters (parameters in the report's order).
    void ParametrosRelatorio(TRelatorioJasper &r) const;

private:
    void filtrarLotes();
    void mostrarTextoSugerido();
    void mostrarDetalhes();
    std::unique_ptr<TDataSet> m_nf, m_itens, m_historico, m_parcelas, m_documentos, m_cartas, m_lotes, m_historicoDocumentos;
    QHash<QLineEdit *, QLineEdit *> m_descricoes;
    QHash<QLineEdit *, QToolButton *> m_botoes;
    TFonteDados *m_fonteNF = nullptr;
    TTotaisConsultaNF m_totais;
    bool m_rcaFixo = false;   // a representative who sees his own invoices only
    TInstanciaJanela<TFormConsultaNF> m_instancia{FormConsultaNF, this};
};
