#pragma once
// "Relatório de Comissão por RCA" (menu key formrelcomissao): for a period (and optionally a
// company and a supervisor) what each representative invoiced and returned, the commission on
// both, the open vouchers deducted and the commission left to pay (RelatorioComissao.h); under
// the chosen representative the invoices behind it. "&Imprimir" sends the summary to the print
// manager, "&Imprimir Det." the representative's invoices to the report viewer.
#include "commercial/commissions/RelatorioComissao.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "framework/output/RelatorioJasper.h"

class QButtonGroup;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

class TFormRelComissao;
inline TFormRelComissao *FormRelComissao = nullptr;

class TFormRelComissao : public TFormBase {
    Q_OBJECT
public:
    explicit TFormRelComissao(QWidget *pai = nullptr);

    QTabWidget *Paginas = nullptr;   // "Filtros", "Comissão"
    QDateEdit *Dti = nullptr, *Dtf = nullptr;
    QLineEdit *EditEmp = nullptr, *EditEmpDes = nullptr, *EditSup = nullptr, *EditSupDes = nullptr;
    QToolButton *bbEmp = nullptr, *bbSup = nullptr;
    QPushButton *bbSelecionar = nullptr, *bbImprimir = nullptr, *bbImprimirDoc = nullptr;
    QTableWidget *GridRCA = nullptr, *GridNF = nullptr;
    QLabel *LabelTotais = nullptr;
    QButtonGroup *rgFormato = nullptr;

    const QList<ResumoComissaoRCA> &resumo() const { return m_resumo; }
    const QList<DocumentoComissao> &documentos() const { return m_documentos; }

    bool bbSelecionarClick();   // false when a filter was refused
    void bbImprimirClick();
    void bbImprimirDocClick();
    // The print manager's parameter text of the summary and the viewer request of the detail.
    QString ParametrosImpressao() const;
    TRelatorioVisualizador RelatorioDetalhe() const;

private:
    bool LerFiltro(FiltroComissao &filtro);
    void MostrarDocumentos(int linha);   // after every move of the summary
    QList<ResumoComissaoRCA> m_resumo;
    QList<DocumentoComissao> m_documentos;
    FiltroComissao m_filtro;
    TInstanciaJanela<TFormRelComissao> m_instancia{FormRelComissao, this};
};
