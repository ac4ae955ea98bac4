#pragma once
// "Manutenção de Pedidos de Venda - Varejo": the cash-and-carry window. It binds widgets to
// the order model (PedidoVarejo.h), saves, finalises and invoices through GravacaoPVVarejo.h,
// settles on its "Efetivação" tab (EfetivacaoVarejo.h) and runs the fiscal printer's
// readings; it decides nothing itself.
#include "finance/cash/DesdobramentoEfetivacao.h"
#include "sales/counter/varejo/GravacaoPVVarejo.h"

#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTableWidget;
class TModeloDataSet;

class TFormPVvarejo : public QWidget {
    Q_OBJECT
public:
    explicit TFormPVvarejo(QWidget *pai = nullptr);
    ~TFormPVvarejo() override;

    // "&Novo", "&Gravar", the item editor's Enter, the settlement's "&Gravar"
    bool Novo();
    bool Gravar();
    bool IncluirItem();
    bool Efetivar();
    void ReducaoZ();
    void LeituraX();
    void Cat52();
    void Imprimir();

    TPoliticaVarejo Politica;   // what the fiscal-printer window does otherwise
    TConfVarejo Conf;
    TPedidoVarejo Pedido;
    bool EmEdicao = false;

    QPushButton *tbNovo = nullptr, *tbAlterar = nullptr, *tbGravar = nullptr, *tbExcluir = nullptr, *tbBuscar = nullptr, *tbImprimir = nullptr,
                *tbReducaoZ = nullptr, *tbLeituraX = nullptr, *tbCat52 = nullptr, *tbAjuda = nullptr, *tbSair = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QRadioButton *rbAprovado = nullptr, *rbOrcamento = nullptr;
    QLineEdit *EditRCA = nullptr, *EditCliente = nullptr, *EditCobranca = nullptr, *EditPlano = nullptr, *EditOperacao = nullptr,
              *EditApelido = nullptr, *EditProgramado = nullptr, *EditCPFECF = nullptr;
    QPlainTextEdit *MemoObs = nullptr, *MemoCortes = nullptr, *MemoRetornoECF = nullptr;
    QLineEdit *EditCodPro = nullptr, *EditEmb = nullptr, *EditQtde = nullptr, *EditVunvend = nullptr, *EditCesta = nullptr;
    QTableWidget *GradeItens = nullptr;
    QLineEdit *EditDescValor = nullptr, *EditDescPerc = nullptr, *EditSubTotal = nullptr, *EditTotal = nullptr, *EditAtendido = nullptr;
    QLabel *BarraStatus = nullptr;
    // settlement tab
    QLineEdit *EditCxCod = nullptr, *EditValorAtendido = nullptr, *EditValorPago = nullptr, *EditTroco = nullptr;
    QTableView *DBGridCPRPG = nullptr;
    QPushButton *tbGravarEf = nullptr;
    TDesdobramentoEfetivacao Efetivacao;
    int UltimoPedidoFinalizado = 0;

private:
    void lerCabecalho();
    void mostrarPedido();
    void carregarEfetivacao();
    void atualizarBotoes();
    std::unique_ptr<TModeloDataSet> m_modeloParcelas;
};
