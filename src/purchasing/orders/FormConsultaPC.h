#pragma once
// "Consulta Pedido de Compra" (formconsultapc): purchase orders of the companies the user may
// access, by code, supplier, representative, operation, product, launch period, value and
// status; the items, observation and instalments of the current order; the list printed
// through the report viewer, exported, and an order copied ("Salvar Como").
#include "framework/forms/FormBase.h"
#include "framework/forms/InstanciaJanela.h"
#include "framework/output/RelatorioJasper.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TConsulta;
struct TFiltroConsultaPC;

class TFormConsultaPC;
inline TFormConsultaPC *FormConsultaPC = nullptr;

class TFormConsultaPC : public TFormBase {
    Q_OBJECT
public:
    explicit TFormConsultaPC(QWidget *pai = nullptr);
    ~TFormConsultaPC() override;

    QToolButton *tbSelecionar, *tbExportar, *tbImprimir, *tbSalvarComo, *tbAjuda, *tbSair;
    QTabWidget *PageControl, *PageDetalhe;
    QLineEdit *EditPcCod, *EditForCod, *EditForDes, *EditRepCod, *EditRepDes, *EditOpnfCod, *EditOpnfDes, *EditProCod, *EditProDes;
    QPushButton *BtnFor, *BtnRep, *BtnOpnf, *BtnPro;
    QDateEdit *Dti, *Dtf;
    QCheckBox *CheckQData;
    QComboBox *ComboTipoValor, *ComboOrdem;
    QLineEdit *EditValor1, *EditValor2;
    QLabel *LabelE;
    QCheckBox *CheckAA, *CheckFT, *CheckEX;
    QTableWidget *GridPedidos, *GridItens, *GridParcelas;
    QPlainTextEdit *MemoObs;

    // "&Selecionar": false when refused (no status) or failed.
    bool Selecionar();
    // The items, observation and instalments of a row of the list.
    void MostrarPedido(int linha);
    bool Exportar(const QString &nomeBase = QString());
    // "Imprimir": "zb_relacao_pedido_compra" in the report viewer with the filters.
    TRelatorioVisualizador RequisicaoImpressao() const;
    void Imprimir();
    // "&Salvar Como": the new order's code, 0 when nothing was copied.
    int SalvarComo();
    int PedidoAtual() const;

private:
    TFiltroConsultaPC filtro() const;
    std::unique_ptr<TConsulta> m_lista;
    TInstanciaJanela<TFormConsultaPC> m_instancia{FormConsultaPC, this};
};
