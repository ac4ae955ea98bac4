#include "pricing/formation/FormPrecoItem.h"

#include "framework/core/Aplicacao.h"
#include "framework/input/DestaqueCampo.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormPrecoItemLivro::TFormPrecoItemLivro(QWidget *pai)
    : TFormPrecoItemBase(TLayoutPrecoItem::Livro, QStringLiteral("Preficificar Item [v19.09.17.01]"), pai)
{
    setObjectName(QStringLiteral("FormPrecoItemLivro"));
    auto *raiz = new QHBoxLayout(this);
    auto *esquerda = new QVBoxLayout, *meio = new QVBoxLayout, *direita = new QVBoxLayout;
    raiz->addLayout(esquerda);
    raiz->addLayout(meio);
    raiz->addLayout(direita);
    QWidget *g = grupo(QStringLiteral("Produto"), esquerda);
    linha(g, QStringLiteral("Código"), {QStringLiteral("EditProcod"), QStringLiteral("EditProDes"), QStringLiteral("EditUveDes")});
    g = grupo(QStringLiteral("Livro"), esquerda);
    linha(g, QStringLiteral("Código"), {QStringLiteral("EditLPCod"), QStringLiteral("EditLPDes"), QStringLiteral("EditLPUF")});
    g = grupo(QStringLiteral("Dados Última Entrada"), esquerda);
    linha(g, QStringLiteral("Dt. Nota"), {QStringLiteral("EditUltEntrData"), QStringLiteral("EditUltEntrNFNum"), QStringLiteral("EditUltEntrNFSerie")});
    linha(g, QStringLiteral("Fornecedor"), {QStringLiteral("EditUltEntrNFParCod"), QStringLiteral("EditUltEntrPardes")});
    g = grupo(QStringLiteral("Custos/Créditos ( Entrada )"), esquerda);
    linha(g, QStringLiteral("Valor Compra"), {QString(), QStringLiteral("EditVlCompra")});
    linha(g, QStringLiteral("+Frete NF"), {QStringLiteral("EditPercFreteNFEntrada"), QStringLiteral("EditVlFreteNFEntrada")}, botaoFPE("bbValorFPEFrete"));
    linha(g, QStringLiteral("+IPI"), {QStringLiteral("EditPercIPIEntrada"), QStringLiteral("EditVlIPIEntrada")}, botaoFPE("bbValorFPEIPI"));
    linha(g, QStringLiteral("+Substituição"), {QStringLiteral("EditPercST"), QStringLiteral("EditVlST")}, botaoFPE("bbValorFPEST"));
    linha(g, QStringLiteral("+Outras Desp."), {QStringLiteral("EditPercOutrasDespEntrada"), QStringLiteral("EditVlOutrasDespEntrada")},
          botaoFPE("bbValorFPEOutrasDesp"));
    linha(g, QStringLiteral("+Outras Desp. Compra"), {QStringLiteral("EditPercOutrasDespCompra"), QStringLiteral("EditVlOutrasDespCompra")},
          botaoFPE("bbValorFPEOutrasDespCompra"));
    linha(g, QStringLiteral("- Desconto"), {QStringLiteral("EditPercNFDesc"), QStringLiteral("EditVlNFDesc")});
    linha(g, QStringLiteral("Custo Compra"), {QString(), QStringLiteral("EditCustoCompra")});
    cbAproveitaCred = caixa(this, "cbAproveitaCred", QStringLiteral("Aproveita Crédito ICMS"));
    linha(g, QStringLiteral("- Créd ICMS"), {QStringLiteral("EditFinalPercCredICMS"), QStringLiteral("EditFinalVlCredICMS")}, cbAproveitaCred);
    linha(g, QString(), {QStringLiteral("EditPercCredICMS"), QStringLiteral("EditVlCredICMS"), QStringLiteral("EditPercBenefICMS"),
                         QStringLiteral("EditVlBenefICMS")});
    for (const char *n : {"EditPercCredICMS", "EditVlCredICMS", "EditPercBenefICMS", "EditVlBenefICMS"}) Edit(QString::fromLatin1(n))->hide();
    cbAproveitaCredPisCofins = caixa(this, "cbAproveitaCredPisCofins", QStringLiteral("Aproveita Crédito Pis/Cofins"));
    linha(g, QStringLiteral("- Créd Pis/Cofins"), {QStringLiteral("EditPercCredPisCofins"), QStringLiteral("EditVlCredPisCofins")}, cbAproveitaCredPisCofins);
    linha(g, QStringLiteral("Custo Contábil"), {QString(), QStringLiteral("EditCustoContabil")});

    auto *apr = new QGroupBox(QStringLiteral("Apresentar valores para STP em relação:"), this);
    apr->setObjectName(QStringLiteral("rgAprValores"));
    auto *ha = new QHBoxLayout(apr);
    for (const QString &t : {QStringLiteral("Preço Ideal"), QStringLiteral("Preço Futuro"), QStringLiteral("Preço Atual")}) {
        auto *r = new QRadioButton(t, apr);
        ha->addWidget(r);
        rgAprValores << r;
    }
    rgAprValores[0]->setChecked(true);
    meio->addWidget(apr);
    g = grupo(QStringLiteral("Custo de Comercialização"), meio);
    linha(g, QStringLiteral("Despesas de Vendas"), {});
    for (auto [r, p, vl] : {std::tuple{"+ Comissão", "EditPercComissao", "EditVlComissao"}, {"+ Frete (Livro)", "EditPercFreteSaida", "EditVlFreteSaida"},
                            {"+ Comercial", "EditPercComercial", "EditVlComercial"},
                            {"+ Outras Desp. Venda", "EditPercOutrasDespVenda", "EditVlOutrasDespVenda"}})
        linha(g, QString::fromUtf8(r), {QString::fromLatin1(p), QString::fromLatin1(vl)});
    linha(g, QStringLiteral("Impostos"), {});
    for (auto [r, p, vl] : {std::tuple{"+ ICMS", "EditPercICMS", "EditVlICMS"}, {"+ PIS", "EditPercPis", "EditVlPis"},
                            {"+ COFINS", "EditPercCofins", "EditVlCofins"}})
        linha(g, QString::fromUtf8(r), {QString::fromLatin1(p), QString::fromLatin1(vl)});
    g = grupo(QStringLiteral("Previsão"), meio);
    linha(g, QStringLiteral("+ IRPJ"), {QStringLiteral("EditPercIRPJ"), QStringLiteral("EditVlIRPJ")});
    linha(g, QStringLiteral("+ CSLL"), {QStringLiteral("EditPercCSLL"), QStringLiteral("EditVlCSLL")});
    linha(g, QStringLiteral("+ Desp. Fixa"), {QStringLiteral("EditPercDespFixa"), QStringLiteral("EditVlDespFixa")});
    linha(g, QStringLiteral("STP"), {QStringLiteral("EditPercSTP"), QStringLiteral("EditVlSTP")});

    g = grupo(QStringLiteral("Preços"), direita);
    linha(g, QStringLiteral("PMZ"), {QString(), QStringLiteral("EditVlPMZ")});
    linha(g, QStringLiteral("+ Marg. Ideal"), {QStringLiteral("EditPercMargemIdeal"), QStringLiteral("EditVlMargemIdeal")});
    linha(g, QStringLiteral("+ Mark. Ideal"), {QStringLiteral("EditPercMarkupIdeal"), QStringLiteral("EditVlMarkupIdeal")});
    linha(g, QStringLiteral("Preço Ideal"), {QString(), QStringLiteral("EditVlPrecoIdealMG")});
    linha(g, QStringLiteral("Marg. Futuro"), {QStringLiteral("EditPercMargemFuturo"), QStringLiteral("EditVlMargemFuturo")});
    linha(g, QStringLiteral("Mark. Futuro"), {QStringLiteral("EditPercMarkupFuturo"), QStringLiteral("EditVlMarkupFuturo")});
    linha(g, QStringLiteral("Preço Futuro"), {QString(), QStringLiteral("EditVlPrecoFuturo")});
    linha(g, QStringLiteral("Margem Atual"), {QStringLiteral("EditPercMargemAtual"), QStringLiteral("EditVlMargemAtual")});
    linha(g, QStringLiteral("Markup Atual"), {QStringLiteral("EditPercMarkupAtual"), QStringLiteral("EditVlMarkupAtual")});
    linha(g, QStringLiteral("Preço Atual"), {QString(), QStringLiteral("EditVlPrecoAtual")});
    g = grupo(QStringLiteral("Flexível"), direita);
    linha(g, QStringLiteral("Desconto"), {QStringLiteral("EditPercDesc"), QStringLiteral("EditVlDesc")});
    linha(g, QStringLiteral("Aumento"), {QStringLiteral("EditPercAum"), QStringLiteral("EditVlAum")});
    Grafico = CriarDistribuicao(this, direita);
    direita->addWidget(lbSimulacao);
    auto *hb = new QHBoxLayout;
    hb->addWidget(bbOK);
    hb->addWidget(BitBtn1);
    direita->addLayout(hb);
    for (const char *n : {"EditVlCompra", "EditPercFreteSaida", "EditPercICMS", "EditPercPis", "EditPercCofins", "EditPercIRPJ", "EditPercCSLL",
                          "EditPercDespFixa", "EditVlPrecoFuturo", "EditVlPrecoAtual", "EditPercDesc", "EditPercAum", "EditPercMarkupIdeal"})
        m_editaveis.insert(QString::fromLatin1(n));
    ligarControles();
    QPalette branca = Edit(QStringLiteral("EditPercMarkupIdeal"))->palette();
    branca.setColor(QPalette::Base, Qt::white);
    Edit(QStringLiteral("EditPercMarkupIdeal"))->setPalette(branca);
    // the presentation base recalculates in markup mode
    for (QRadioButton *r : rgAprValores) {
        disconnect(r, &QRadioButton::clicked, this, nullptr);
        connect(r, &QRadioButton::clicked, this, [this] {
            ExecutarTratandoExcecao([this] {
                for (int i = 0; i < rgAprValores.size(); ++i)
                    if (rgAprValores[i]->isChecked()) Composicao.Apresentacao = i;
                Composicao.RecalcularMarkup();
                Mostrar();
            });
        });
    }
}

void TFormPrecoItemLivro::SairEdit(QLineEdit *e)
{
    if (!e || !m_editaveis.contains(e->objectName())) return;
    const QString nome = e->objectName();
    // the percent/amount pairs behave as in every layout (their recalculation in margin mode)
    if (Composicao.parDe(nome)) {
        TFormPrecoItemBase::SairEdit(e);
        return;
    }
    if (!e->isReadOnly()) RestaurarCorCampo(e);
    if (e->text() == m_textoAoEntrar) return;
    ExecutarTratandoExcecao([this, e, nome] {
        Composicao.digitar(nome, e->text());
        if (nome == QLatin1String("EditPercMarkupIdeal")) Composicao.RecalcularMarkup();
        else if (nome == QLatin1String("EditVlCompra")) Composicao.alterarValorCompra();
        else Composicao.Recalcular();
        m_textoAoEntrar = e->text();
        Mostrar();
    });
}

void TFormPrecoItemLivro::aposRecalcular() { DesenharDistribuicao(Grafico, Composicao); }
