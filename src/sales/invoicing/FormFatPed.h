#pragma once
// "Faturar Pedido": lists the approved orders on no loading, lets the user mark some and
// invoices them through the database in one run (TServicoFaturamento). The window only binds
// the controls; the list SELECT is MontarSelecaoPedidosFaturar.
#include "framework/core/Decimal.h"
#include "framework/forms/FormBase.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class TCamposFaturamento;
class TDataSet;
class TFonteDados;

class TFormFatPed : public TFormBase {
    Q_OBJECT
public:
    explicit TFormFatPed(QWidget *pai = nullptr);
    ~TFormFatPed() override;

    QTabWidget *PageControl1 = nullptr;   // "Faturamento", "Resultado"
    TCamposFaturamento *Campos = nullptr;
    QLineEdit *EditppCod, *EditCliCod, *EditRcaCod, *EditOpnfCod, *EditTcCod, *EditGCCod;
    QComboBox *ComboPVData = nullptr;     // "Lançamento", "Programação"
    QDateEdit *PVDti, *PVDtf;
    QCheckBox *CheckQualquerData = nullptr;
    QPushButton *BotaoSelecionar, *BotaoFaturar, *BotaoVolumes, *BotaoSair;
    QTableView *DBGrid1 = nullptr;
    QPlainTextEdit *MemoLog = nullptr;
    TDataSet &QPv() { return *m_pv; }

    // "&Selecionar": the list by the filters; the totals start at 0.
    void Selecionar();
    // Double click: marks or unmarks the current order.
    void MarcarAtual();
    // The first column's title: marks or unmarks every order.
    void MarcarTodos();
    // "Faturar": the marked orders, in list order.
    void Faturar();

    int QuantidadeMarcada() const { return m_quantidade; }
    Decimal ValorMarcado() const { return m_valor; }
    QString MarcaTitulo() const { return m_marcaTitulo; }

    void FormShow(QObject *sender) override;
    // While the shared loading shows one and the carrier and vehicle are typed:
    // "Deseja faturar antes de sair?" (Cancel stays, Yes invoices first); then the shared
    // loading is closed.
    void FormClose(QObject *sender, TAcaoFechar &acao) override;

private:
    void mostrarTotais();
    void definirMarca(const QString &marca);
    QList<int> pedidosMarcados();
    std::unique_ptr<TDataSet> m_pv;
    TFonteDados *m_fonte = nullptr;
    int m_quantidade = 0;
    Decimal m_valor;
    QString m_marcaTitulo;
};
