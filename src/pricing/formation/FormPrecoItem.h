#pragma once
// The item pricing dialogs of the price formation: one product of one price book priced from
// its last purchase ("Preficificar Item"). Every figure is an edit named as the computation
// keeps it (TComposicaoPrecoItem); a percent/amount pair (TPercValorEdits) is recomputed from
// the side the user typed when it is left. Three layouts: the current one (TFormPrecoItem),
// the older one with the stacked bar (TFormPrecoItemold) and the one for imported goods
// (TFormPrecoItemDRE). The dialog reads the database (last entry, tax regime, ST) and never
// writes it.
#include "pricing/formation/ComposicaoPrecoItem.h"

#include <QDialog>
#include <QMap>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

// A percent edit and an amount edit kept in step on a base edit: typing in either marks the
// pair; leaving the typed one computes the other (base x % / 100, or amount / base x 100, "0,00"
// when the base is not above 0) and recalculates the dialog.
class TPercValorEdits : public QObject {
    Q_OBJECT
public:
    TPercValorEdits(QLineEdit *percentual, QLineEdit *valor, QLineEdit *base, QObject *dono);
    bool Alterado = false;
    QLineEdit *Percentual, *Valor, *Base;
};

class TFormPrecoItemBase : public QDialog {
    Q_OBJECT
public:
    TFormPrecoItemBase(TLayoutPrecoItem layout, const QString &titulo, QWidget *pai);

    TComposicaoPrecoItem Composicao;
    bool Confirmado = false;
    QPushButton *bbOK = nullptr, *BitBtn1 = nullptr;
    QLabel *lbSimulacao = nullptr;
    QCheckBox *cbAproveitaCred = nullptr, *cbAproveitaCredPisCofins = nullptr, *cbAproveitaCredIPI = nullptr, *cbCalcIBS = nullptr,
              *cbCalcCBS = nullptr;
    QList<QRadioButton *> rgAprValores;
    QMap<QString, QToolButton *> BotoesFPE;   // "%"/"$" of the supplier cost lines
    QList<TPercValorEdits *> Pares;

    QLineEdit *Edit(const QString &nome) const;
    // opening: product, book, last entry, the row's values and the initial handlers
    void Abrir(const TLinhaPrecificacao &l, int empresa, bool podeGravar);
    // every edit from the computation
    void Mostrar();
    // leaving an edit (as the focus does)
    virtual void SairEdit(QLineEdit *e);
    void AlternarBotaoFPE(QToolButton *b);
    // the credit pairs by their check boxes, the IBS/CBS edits of the price box by theirs
    void aplicarHabilitacao();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    // the layout's controls
    QWidget *grupo(const QString &titulo, QVBoxLayout *destino);
    void linha(QWidget *grupo, const QString &rotulo, const QStringList &edits, QWidget *extra = nullptr);
    QToolButton *botaoFPE(const char *nome);
    // a check box ticked at creation
    static QCheckBox *caixa(QWidget *pai, const char *nome, const QString &rotulo);
    // "Distribuição": one stacked bar of cost, STP and margin (a QChartView)
    static void DesenharDistribuicao(QWidget *grafico, const TComposicaoPrecoItem &c);
    static QWidget *CriarDistribuicao(QWidget *pai, QVBoxLayout *destino);
    // the older layout's blocks: product, book, last entry and the entry's costs and credits
    // (with the IPI credit or without); the presentation base (ideal, future, current price);
    // the prices ("Preços": PMZ, margins, markups, prices) with "Flexível"
    void montarEntradaAntiga(QVBoxLayout *esquerda, bool creditoIPI);
    void montarApresentacao(QVBoxLayout *destino, bool precoFuturo = true);
    void montarPrecosAntigos(QVBoxLayout *direita);
    // "Custo de Comercialização" of the older layouts: the sales expenses and the taxes (the
    // IPI on the sale when asked); the group, for more lines
    QWidget *montarComercializacaoAntiga(QVBoxLayout *meio, bool ipiSaida);
    // the blocks every layout has: the three columns; product, book, last entry and the entry's
    // costs up to the supplier's other expenses (the customs value after the freight when asked,
    // and what aoLadoOutrasDesp makes beside the other expenses), its group returned
    void montarColunas(QVBoxLayout *&esquerda, QVBoxLayout *&meio, QVBoxLayout *&direita);
    QWidget *montarCustosEntrada(QVBoxLayout *esquerda, bool valorAduaneiro = false, const std::function<QWidget *()> &aoLadoOutrasDesp = {});
    // the discount, the purchase cost, the credits and the book cost
    struct TCreditosEntrada {
        QString custoCompra = QStringLiteral("Custo Compra");   // its caption
        bool caixasComNome = false;                               // "Aproveita Crédito ..." on the check boxes
        bool creditoIPI = true;
        bool creditoEfetivo = true;                               // "Créd ICMS Efet."
        std::function<QWidget *(QWidget *grupo)> aoLadoCredICMS;  // made beside the ICMS credit
    };
    void montarCreditos(QWidget *grupo, const TCreditosEntrada &c);
    // the four sales expenses; IBS and CBS of the sale with their credits
    void linhasDespesasVenda(QWidget *grupo);
    void linhasIBSCBSCusto(QWidget *grupo);
    // cost, sales cost, provisions and PMZ of the ideal price (its group returned); income
    // taxes, margins, markup and IPI of the ideal and current prices; their IBS and CBS
    QWidget *montarPMZ(QVBoxLayout *direita);
    void linhasResultado(QWidget *grupo);
    void linhasIBSCBSPreco(QWidget *grupo, QWidget *aoLadoIBSMun = nullptr, QWidget *aoLadoCBS = nullptr);
    void montarFlexivel(QVBoxLayout *direita);
    // the simulation label and the buttons under the right column, the edits the user types in
    // and the handlers
    void concluir(QVBoxLayout *direita, std::initializer_list<const char *> editaveis);
    void ligarControles();
    virtual void aposRecalcular() {}
    QMap<QString, QLineEdit *> m_edits;
    QSet<QString> m_editaveis;
    QString m_textoAoEntrar;
    int m_empresa = 0;
};

class TFormPrecoItem : public TFormPrecoItemBase {
    Q_OBJECT
public:
    explicit TFormPrecoItem(QWidget *pai = nullptr);
};

class TFormPrecoItemold : public TFormPrecoItemBase {
    Q_OBJECT
public:
    explicit TFormPrecoItemold(QWidget *pai = nullptr);
    QWidget *Grafico = nullptr;   // "Distribuição": one stacked bar of cost, STP and margin

protected:
    void aposRecalcular() override;
};

// The retail books' item dialog: the older layout priced by the retail model, without the IPI
// credit and the IPI on the sale, the provisions ("Previsão": IRPJ, CSLL, fixed expenses) in the
// load, and an editable ideal markup. A plain input recalculates (in margin mode) only when its
// text changed; the markup edit recalculates in markup mode when changed, and so do the opening
// and the choice of the presentation base.
class TFormPrecoItemLivro : public TFormPrecoItemBase {
    Q_OBJECT
public:
    explicit TFormPrecoItemLivro(QWidget *pai = nullptr);
    QWidget *Grafico = nullptr;
    void SairEdit(QLineEdit *e) override;

protected:
    void aposRecalcular() override;
};

class TFormPrecoItemDRE : public TFormPrecoItemBase {
    Q_OBJECT
public:
    explicit TFormPrecoItemDRE(QWidget *pai = nullptr);
    QString OrigemDespesas(int produto) const;
};
