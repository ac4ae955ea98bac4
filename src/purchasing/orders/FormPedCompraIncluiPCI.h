#pragma once
// "Incluir Item no Pedido": the quantity and purchase value of one purchase order item, its
// cost built from eight percent-or-value components, the resulting costs against the
// product's current ones, the sale-price simulation of the new real cost, and the item
// written into the order (TDMPC). Filled from a suggestion row or from an item of the order;
// either way the product's own tax, price, cost and stock data are loaded.
#include "purchasing/orders/DadosProdutoCompra.h"
#include "purchasing/orders/ItemPedidoCompra.h"

#include <QDialog>
#include <QVariantMap>
#include <array>
#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TDMPC;
struct TItemPedidoGravar;

class TFormPedCompraIncluiPCI;
// The one item dialog of the order window, cleared when that window goes.
inline TFormPedCompraIncluiPCI *FormPedCompraIncluiPCI = nullptr;

class TFormPedCompraIncluiPCI : public QDialog {
    Q_OBJECT
public:
    explicit TFormPedCompraIncluiPCI(TDMPC *dm, QWidget *pai = nullptr);
    ~TFormPedCompraIncluiPCI() override;

    // One component row: percent, per-unit value, package value and the "changed" flag.
    struct TPercValorEdits {
        TComponenteCusto componente;
        QLineEdit *percentual = nullptr, *valorUnitario = nullptr, *valorEmbalagem = nullptr;
        bool alterado = false;
    };

    // "Produto"
    QLineEdit *EditProCod, *EditProDes, *EditUveCod, *EditUveDes, *EditCodForn, *EditAliq, *EditCST, *EditUn, *EditReducao,
        *EditMult, *EditNCM, *EditTributacao;
    // "Última Entrada"
    QLineEdit *EditDtUltEntr, *EditQtUltEntr, *EditVlUltEntr, *EditCustoUltEntr;
    // "Custos"
    QLineEdit *EditVlEmbalagem, *EditVlUnitario;
    std::array<TPercValorEdits, kQtdeComponentesCusto> Linhas;
    QCheckBox *CheckCredICMS;
    QLineEdit *EditCustoCompraUn, *EditCustoCompraEmb, *EditCustoContabilUn, *EditCustoContabilEmb;
    // "Simulação"
    QLineEdit *EditPMZCompra, *EditPMZAtual, *EditPMZDif, *EditSTP, *EditMargCompra, *EditMargAtual, *EditMargDif, *EditMargIdeal,
        *EditPrecoCompra, *EditPrecoAtual, *EditPrecoDif, *EditPrecoIdeal, *EditLivro;
    // "Comparativo"
    QLineEdit *EditCompCustoCompra, *EditCompCustoAtual, *EditCompCustoDif, *EditCompContabil, *EditCompContabilAtual,
        *EditCompContabilDif;
    // "Estoque"
    QLineEdit *EditFisico, *EditDias, *EditIdeal, *EditSugestao;
    QLineEdit *EditQtde, *EditQtdeUnit;
    QPushButton *bbIncluirItem, *bbCancelar;

    TItemPedidoCompra Item;
    TDadosProdutoCompra Produto;

    // Runs after an item was written (the order window's product list and suggestion mark).
    std::function<void(int produto)> AoIncluir;

    void LimparCampos();
    // A suggestion row by its column names (est_pro_cod, fpemult, for_qtsug ...).
    void PreencherDaSugestao(const QVariantMap &linha, int operacao);
    // An item of the order, with its product's own current data.
    void PreencherDoItem(const TItemPedidoGravar &item);
    void CarregarDadosProduto(int produto);
    void CarregarCreditoPisCofins(int operacao);
    // "&Incluir": true when the item was written.
    bool Incluir();

    // Every edit from Item (values, rows, costs, comparison, simulation).
    void MostrarValores();
    // An edit left after a change: the typed value applied and the rest recomputed.
    void SairValorUnitario();
    void SairValorEmbalagem();
    void SairLinha(TPercValorEdits &linha, QLineEdit *edit);
    void QuantidadeDigitada();
    void MarcarCreditoICMS(bool marcado);

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    // Sized to its fields, within the screen's available area (the fields scroll beyond it).
    void ajustarATela(QWidget *conteudo);
    void lerQuantidade();
    void mostrarComparacao(const Decimal &novo, const Decimal &referencia, QLineEdit *dif, bool coresCusto);
    void carregarEstoque(int produto);
    TDMPC *m_dm;
    QString m_ultimaQtde;
    int m_produto = 0;
};
