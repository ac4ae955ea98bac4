// The goods-entry window's item page: the product and packaging typed, its taxes, the last
// entries' taxes, the item list and its totals.
#include "purchasing/entry/FormNF.h"

#include "purchasing/entry/FormNFInterno.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "purchasing/entry/ConsultasEntrada.h"
#include "purchasing/entry/ProdutoEntrada.h"
#include "purchasing/entry/TributosItemEntrada.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QRegularExpression>
#include <QVBoxLayout>

// Builds the item page and fills the pointers that ligarItens and the other item methods use, so
// it has to run before them. The page is created without a parent: the caller has to place it
// inside the window, because limparPainel looks up the product panel by name from the window down.
QWidget *TFormNF::montarItens()
{
    auto *pagina = new QWidget;
    auto *v = new QVBoxLayout(pagina);
    auto *painel = new QGroupBox(pagina);
    // limparPainel finds the panel by this name, so the two strings must stay equal.
    painel->setObjectName(QStringLiteral("PanelProduto"));
    auto *g = new QGridLayout(painel);
    g->setVerticalSpacing(1);
    const auto edit = [painel](const char *nome, bool leitura = false) { return EditEntrada(painel, nome, leitura); };
    const auto botao = [painel](const char *nome, const char *dica, const char *texto = "...") { return BotaoEntrada(painel, nome, dica, texto); };
    bbPro = new QPushButton(QStringLiteral("Pro."), painel);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setToolTip(QStringLiteral("Listagem de Produtos"));
    bbPro->setFocusPolicy(Qt::NoFocus);
    bbPro2 = new QPushButton(painel);
    bbPro2->setObjectName(QStringLiteral("bbPro2"));
    bbPro2->setVisible(false);
    bbseta = new QPushButton(QStringLiteral(">"), painel);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    bbseta->setFocusPolicy(Qt::NoFocus);
    sbaddpro = botao("sbaddpro", "Cadastro de Produtos", "+");
    Edit10 = edit("Edit10");
    EditUveCod = edit("EditUveCod");
    EditProDes = edit("EditProDes", true);
    EditUveDes = edit("EditUveDes", true);
    EditUN = edit("EditUN", true);
    // Made here and not in the loop below because it is read-only. Its row in the table has a null
    // name, which tells the loop to place the box without creating it again.
    EditVlOutrasDespForn = edit("EditVlOutrasDespForn", true);
    auto *prod = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{bbPro, bbseta, Edit10, sbaddpro, EditUveCod, EditProDes, EditUveDes, EditUN}) prod->addWidget(w);
    g->addLayout(prod, 0, 0, 1, 12);
    // These buttons must exist before the table below is filled: it copies the button pointers by
    // value, while the edits go in by address and may still be created inside the loop.
    bbCFOP = botao("bbCFOP", "Listagem de CFOP");
    bbCST = botao("bbCST", "Listagem de CST");
    bbCSOSN = botao("bbCSOSN", "Listagem de CSOSN");
    bbCSTIPI = botao("bbCSTIPI", "Listagem de CST de IPI");
    const struct {
        QLineEdit **e;
        const char *nome, *rotulo;
        QToolButton *botao;
    } caixas[] = {{&EditQtde, "EditQtde", "Qtde", nullptr},
                  {&EditQtdePend, "EditQtdePend", "Qtde Pend.", nullptr},
                  {&EditMult, "EditMult", "Mult", nullptr},
                  {&EditValor, "EditValor", "Valor Total", nullptr},
                  {&EditDesc, "EditDesc", "Desconto", nullptr},
                  {&EditCFOP, "EditCFOP", "CFOP", bbCFOP},
                  {&EditCST, "EditCST", "CST ICMS", bbCST},
                  {&EditAliqICMS, "EditAliqICMS", "Alíq. ICMS", nullptr},
                  {&EditPautaICMS, "EditPautaICMS", "Pauta ICMS", nullptr},
                  {&EditBCICMS, "EditBCICMS", "BC. ICMS", nullptr},
                  {&EditVLICMS, "EditVLICMS", "Valor ICMS", nullptr},
                  {&EditPercRedBCicms, "EditPercRedBCicms", "% Red. BC", nullptr},
                  {&EditCSOSN, "EditCSOSN", "CSOSN", bbCSOSN},
                  {&EditAliqCredSN, "EditAliqCredSN", "Alíq. Cred", nullptr},
                  {&EditVlCredSN, "EditVlCredSN", "Valor Cred", nullptr},
                  {&EditAliqFCP, "EditAliqFCP", "Alíq. FCP", nullptr},
                  {&EditBCFCP, "EditBCFCP", "BC. FCP", nullptr},
                  {&EditVlFCP, "EditVlFCP", "Vl. FCP", nullptr},
                  {&EditAliqICMSST, "EditAliqICMSST", "Alíq. ICMS ST", nullptr},
                  {&EditPautaICMSST, "EditPautaICMSST", "Pauta ST", nullptr},
                  {&EditBCST, "EditBCST", "BC. ICMS ST", nullptr},
                  {&EditVLICMSST, "EditVLICMSST", "Valor ICMS ST", nullptr},
                  {&EditPercRedBCST, "EditPercRedBCST", "% Red. BC ST", nullptr},
                  {&EditAliqFCPST, "EditAliqFCPST", "Alíq. FCP ST", nullptr},
                  {&EditBCFCPST, "EditBCFCPST", "BC. FCP ST", nullptr},
                  {&EditVlFCPST, "EditVlFCPST", "Vl. FCP ST", nullptr},
                  {&EditCSTIPI, "EditCSTIPI", "CST IPI", bbCSTIPI},
                  {&EditAliqIPI, "EditAliqIPI", "Alíq. IPI", nullptr},
                  {&EditPautaIPI, "EditPautaIPI", "Pauta IPI", nullptr},
                  {&EditVLIPI, "EditVLIPI", "Valor IPI", nullptr},
                  {&EditVlIsento, "EditVlIsento", "Vl. Isento", nullptr},
                  {&EditVlOutros, "EditVlOutros", "Vl. Outros", nullptr},
                  {&EditVlOutrasDespForn, nullptr, "Outras Desp. Forn.", nullptr},
                  {&EditDespNRat, "EditDespNRat", "Desp. Não Rat.", nullptr}};
    int n = 0;
    for (const auto &c : caixas) {
        if (c.nome) *c.e = edit(c.nome);
        auto *rotulo = new QLabel(QString::fromUtf8(c.rotulo), painel);
        if (*c.e == EditQtdePend) LabelQtdePend = rotulo;
        // Twelve boxes to a line, each line taking two grid rows, captions above and boxes below.
        // Box 0 has its caption in row 1, column 0; box 12 gives 1 + 12 / 12 * 2 = row 3, column
        // 0; the last of the 34, box 33, lands in row 5, column 9. The groups further down have
        // fixed rows 9 and 10, so up to 48 boxes fit before a caption would fall on row 9.
        const int linha = 1 + n / 12 * 2, coluna = n % 12;
        g->addWidget(rotulo, linha, coluna);
        if (c.botao) {
            // The box and its list button share one wrapper widget so that together they take a
            // single grid cell and the column count stays right.
            auto *w = new QWidget(painel);
            auto *h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->setSpacing(1);
            h->addWidget(*c.e, 1);
            h->addWidget(c.botao);
            g->addWidget(w, linha + 1, coluna);
        } else {
            g->addWidget(*c.e, linha + 1, coluna);
        }
        ++n;
    }
    // The label pointer is picked up inside the loop when the row of EditQtdePend comes by; that
    // row has to remain in the table or this line would use a pointer never set there.
    LabelQtdePend->setObjectName(QStringLiteral("LabelQtdePend"));
    gbpiscofins = new QGroupBox(QStringLiteral("PIS/COFINS"), painel);
    gbpiscofins->setObjectName(QStringLiteral("gbpiscofins"));
    auto *gp = new QHBoxLayout(gbpiscofins);
    // These boxes are children of the group and not of the panel itself, so hiding the group hides
    // them too. limparPainel still reaches them, as findChildren searches nested widgets.
    const auto editPis = [this](const char *nome) {
        auto *e = new QLineEdit(gbpiscofins);
        e->setObjectName(QLatin1String(nome));
        return e;
    };
    EditCSTPisCofins = editPis("EditCSTPisCofins");
    bbCSTPISCOFINS = new QToolButton(gbpiscofins);
    bbCSTPISCOFINS->setObjectName(QStringLiteral("bbCSTPISCOFINS"));
    bbCSTPISCOFINS->setText(QStringLiteral("..."));
    bbCSTPISCOFINS->setToolTip(QStringLiteral("Listagem de CST de PIS/COFINS"));
    bbCSTPISCOFINS->setFocusPolicy(Qt::NoFocus);
    EditAliqPis = editPis("EditAliqPis");
    EditPautaPis = editPis("EditPautaPis");
    EditVlPis = editPis("EditVlPis");
    EditAliqCofins = editPis("EditAliqCofins");
    EditPautaCofins = editPis("EditPautaCofins");
    EditVlCofins = editPis("EditVlCofins");
    const struct {
        const char *rotulo;
        QWidget *w;
    } pis[] = {{"CST Pis/Cofins", EditCSTPisCofins}, {"", bbCSTPISCOFINS},       {"Alíq. PIS", EditAliqPis}, {"Pauta PIS", EditPautaPis},
               {"Vl. PIS", EditVlPis},                {"Alíq. COFINS", EditAliqCofins}, {"Pauta COFINS", EditPautaCofins}, {"Vl. COFINS", EditVlCofins}};
    for (const auto &c : pis) {
        // An empty caption adds no label, which keeps the list button right beside its CST box.
        if (*c.rotulo) gp->addWidget(new QLabel(QString::fromUtf8(c.rotulo), gbpiscofins));
        gp->addWidget(c.w);
    }
    g->addWidget(gbpiscofins, 9, 0, 1, 12);
    gbpiscofins->setVisible(false);
    gbUltimasEntradas = new QGroupBox(QStringLiteral("Dados das Últimas 3 entradas"), painel);
    gbUltimasEntradas->setObjectName(QStringLiteral("gbUltimasEntradas"));
    auto *gu = new QVBoxLayout(gbUltimasEntradas);
    DBGridUE = new QTableView(gbUltimasEntradas);
    DBGridUE->setObjectName(QStringLiteral("DBGridUE"));
    DBGridUE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The column order, CFOP, CST and ICMS rate, is the one in which mostrarUltimaEntrada appends
    // its row.
    DBGridUE->setModel(new QStandardItemModel(0, 3, DBGridUE));
    static_cast<QStandardItemModel *>(DBGridUE->model())->setHorizontalHeaderLabels({QStringLiteral("CFOP"), QStringLiteral("CST"), QStringLiteral("Alíq. ICMS")});
    gu->addWidget(DBGridUE);
    g->addWidget(gbUltimasEntradas, 10, 0, 1, 12);
    gbUltimasEntradas->setVisible(false);
    v->addWidget(painel);
    DBGrid2 = new QTableView(pagina);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The header labels widen this empty model to 34 columns. Their order must match the list of
    // values in mostrarItens, and columns 0 and 1 must stay the product and packaging codes, since
    // the double click on the grid reads them by index.
    m_itens = new QStandardItemModel(0, 0, this);
    m_itens->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Cód.Emb"), QStringLiteral("Referência"), QStringLiteral("Produto"), QStringLiteral("Embalagem"),
         QStringLiteral("Qtde"), QStringLiteral("Qtde Pend"), QStringLiteral("Mult"), QStringLiteral("Total"), QStringLiteral("Desc"),
         QStringLiteral("Custo Previsto"), QStringLiteral("CFOP"), QStringLiteral("CST ICMS"), QStringLiteral("Aliq ICMS"), QStringLiteral("BC. ICMS"),
         QStringLiteral("Vl. ICMS"), QStringLiteral("Alíq ICMS ST"), QStringLiteral("BC ICMS ST"), QStringLiteral("Vl ICMS ST"), QStringLiteral("CST IPI"),
         QStringLiteral("Alíq IPI"), QStringLiteral("Vl IPI"), QStringLiteral("CST Pis/Cofins"), QStringLiteral("Alíq Pis"), QStringLiteral("VL Pis"),
         QStringLiteral("Alíq Cofins"), QStringLiteral("Vl Cofins"), QStringLiteral("Vl Isento"), QStringLiteral("Vl Outros"),
         QStringLiteral("Vl Outras Desp."), QStringLiteral("Desp. Rat."), QStringLiteral("Vl Desp Não Rat."), QStringLiteral("Vl Frete"),
         QStringLiteral("Vl Seguro")});
    DBGrid2->setModel(m_itens);
    v->addWidget(DBGrid2, 1);
    auto *tot = new QGridLayout;
    const struct {
        QLabel **l;
        const char *nome, *rotulo;
    } ls[] = {{&lbTotalVlProdutos, "lbTotalVlProdutos", "Vl. Produtos"}, {&lbTotalBCICMS, "lbTotalBCICMS", "BC. ICMS"},
              {&lbTotalVLICMS, "lbTotalVLICMS", "Vl. ICMS"},             {&lbTotalBCICMSST, "lbTotalBCICMSST", "BC. ICMS ST"},
              {&lbTotalVLICMSST, "lbTotalVLICMSST", "Vl. ICMS ST"},      {&lbTotalFrete, "lbTotalFrete", "Frete"},
              {&lbTotalSeguro, "lbTotalSeguro", "Seguro"},               {&lbTotalDesconto, "lbTotalDesconto", "Desconto"},
              {&lbTotalIsento, "lbTotalIsento", "Isento"},               {&lbTotalIPI, "lbTotalIPI", "IPI"},
              {&lbTotalDespNaoRateadas, "lbTotalDespNaoRateadas", "Desp. Não Rat."}};
    n = 0;
    for (const auto &c : ls) {
        *c.l = new QLabel(pagina);
        (*c.l)->setObjectName(QLatin1String(c.nome));
        tot->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pagina), 0, n);
        // The counter moves on here, after the caption has been placed, so a caption and its total
        // share a column.
        tot->addWidget(*c.l, 1, n++);
    }
    v->addLayout(tot);
    return pagina;
}

// Connects the boxes, buttons and grids that montarItens created. Most handlers run inside
// ExecutarTratandoExcecao, so that exceptions from the entry logic are dealt with there and do not
// travel up into Qt's event loop.
void TFormNF::ligarItens()
{
    // the item panel
    lookup(EditCSTIPI, {}, bbCSTIPI);
    lookup(EditCSOSN, {}, bbCSOSN);
    lookup(EditCST, {}, bbCST)->SomenteNumeros = false;
    lookup(EditCFOP, {}, bbCFOP);
    lookup(EditCSTPisCofins, {}, bbCSTPISCOFINS);
    for (QLineEdit *e : {EditAliqPis, EditPautaPis, EditAliqCofins, EditPautaCofins})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ExecutarTratandoExcecao([this, e] { sairTributo(e); }); });
    connect(bbseta, &QPushButton::clicked, this, [this] {
        const QString t = bbPro->text();
        // The button's own text is the search mode, kept nowhere else: a click goes from "Pro." to
        // "Ref.", then "C.B.", then back to "Pro.". SairProduto compares and passes on this text,
        // so a change of caption has to be made there as well.
        bbPro->setText(t == QLatin1String("Pro.") ? QStringLiteral("Ref.") : t == QLatin1String("Ref.") ? QStringLiteral("C.B.") : QStringLiteral("Pro."));
    });
    connect(Edit10, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { SairProduto(); }); });
    // a product typed over another drops the other's packaging (a row brought back from the
    // grid sets both codes, without typing)
    connect(Edit10, &QLineEdit::textEdited, this, [this] {
        // Emptying the packaging is what makes SairProduto search again, since it takes a filled
        // packaging code as already chosen. Operation type "AJ" keeps the multiplier through a
        // change of product.
        for (QLineEdit *e : {EditUveCod, EditProDes, EditUveDes, EditUN}) e->clear();
        if (m_lanc->tipoOperacao() != QLatin1String("AJ")) EditMult->clear();
    });
    connect(bbPro, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ListarProdutos(); }); });
    // the hidden list: only while inserting; nothing for an order entry still without its order
    connect(bbPro2, &QPushButton::clicked, this, [this] {
        if (!m_editando || m_lanc->QueryNF.estado() != EstadoDataSet::Insercao) return;
        const QString &sta = m_lanc->Operacao.status;
        // The order is demanded just for an empty product box. With something typed in Edit10 the
        // list opens even when the operation has status "G" or "GC", works with orders and no
        // order is set yet.
        if (Edit10->text().trimmed().isEmpty() && (sta == QLatin1String("G") || sta == QLatin1String("GC")) && m_lanc->Operacao.flagPedido
            && m_lanc->pedido() <= 0)
            return;
        ExecutarTratandoExcecao([this] { ListarProdutos(); });
    });
    connect(EditValor, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { sairValor(); }); });
    for (QLineEdit *e : {EditAliqICMS, EditBCICMS, EditPautaICMS, EditAliqFCP, EditBCFCP, EditAliqFCPST, EditBCFCPST, EditAliqCredSN, EditAliqICMSST,
                         EditBCST, EditPautaICMSST, EditAliqIPI, EditPautaIPI})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { ExecutarTratandoExcecao([this, e] { sairTributo(e); }); });
    connect(DBGrid2, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!m_editando || i.row() < 0) return;
        const int produto = m_itens->item(i.row(), 0)->text().toInt();
        // Text that is not a number turns into 0, so a row without a usable product code is
        // ignored.
        if (produto <= 0) return;
        Edit10->setText(QString::number(produto));
        EditUveCod->setText(m_itens->item(i.row(), 1)->text());
        // Without this, double-clicking a row of the product already in the box would end at the
        // repeat test in SairProduto, and the question about the existing item would not come up.
        m_produtoAoEntrar.clear();
        ExecutarTratandoExcecao([this] { SairProduto(); });
        // verificarItemExistente has moved the focus to EditQtde along the way; this brings it
        // back to the product box.
        Edit10->setFocus();
    });
    connect(DBGridUE, &QTableView::doubleClicked, this, [this] { CopiarTributosUltimaEntrada(); });
}

// Runs whenever the product box is left. It turns what was typed into a product code and a
// packaging code, either taken as they stand, searched for or chosen from a list, and then loads
// the packaging and the last entry's taxes. A search that finds nothing hands over to
// ListarProdutos, which does its own loading.
void TFormNF::SairProduto()
{
    if (!m_editando) return;
    if (m_lanc->parceiro() <= 0) {
        // An empty box is left in silence; the supplier is asked for once a product has been
        // typed, because the product and packaging searches take it as a parameter.
        if (Edit10->text().trimmed().isEmpty()) return;
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        // Emptied before the focus moves, so that a further editingFinished from this box stops at
        // the empty test above and does not repeat the warning.
        Edit10->clear();
        focarCaixa(QStringLiteral("EditCNPJ"));
        return;
    }
    // In "Pro." mode leading zeros are dropped, so "00123" is searched as "123" and "000" counts
    // as an empty box. In the other two modes zeros are kept as part of what was typed.
    QString texto = Edit10->text().trimmed();
    while (texto.startsWith(u'0') && bbPro->text() == QLatin1String("Pro.")) texto.remove(0, 1);
    // editingFinished comes on Enter and again when the focus leaves, so the same product would be
    // loaded twice. The description is tested too: typing 12, then 13, then 12 again clears it,
    // and the product is then loaded afresh although the code is the same.
    if (!texto.isEmpty() && texto == m_produtoAoEntrar && !EditProDes->text().isEmpty()) return;
    if (texto.isEmpty()) {
        for (QLineEdit *e : {EditUveCod, EditProDes, EditUveDes, EditUN, EditMult}) e->clear();
        return;
    }
    bool achou = false;
    if (!EditUveCod->text().trimmed().isEmpty()) {
        // With a packaging already set the product text is read as a plain code whatever the mode
        // on bbPro, as happens with a row brought back from the grid.
        EditProDes->setText(DescricaoProdutoEntrada(texto.toInt(), EditUveCod->text().toInt()));
        achou = true;
    } else {
        const ProdutoEncontrado r = LocalizarProdutoEntrada(texto, BuscaDoBotao(bbPro->text()), EmpresaAtual, m_lanc->parceiro(), m_lanc->tipoOperacao());
        if (r.produto > 0) {
            // The box now holds the numeric code even if a reference or bar code was typed, which
            // the later toInt calls on Edit10 depend on.
            Edit10->setText(QString::number(r.produto));
            EditProDes->setText(r.descricao);
            if (r.embalagens == 1) {
                EditUveCod->setText(QString::number(r.embalagem));
                achou = true;
            } else {
                // The list also returns a product and a description, which these two throwaway
                // edits receive so that the boxes on the page are not overwritten. The packaging
                // goes straight to EditUveCod; cancelling, or a choice without a packaging, leaves
                // achou false and nothing more is loaded.
                QLineEdit produto, descricao;
                achou = PesquisarCodigoSemFonte({&produto, EditUveCod}, {&descricao}, SQLEmbalagensEntrada(m_lanc->tipoOperacao()), false, true, true,
                                                ParametrosEmbalagensEntrada(r.produto, EmpresaAtual, m_lanc->parceiro(), m_lanc->tipoOperacao()))
                        && !EditUveCod->text().isEmpty();
            }
        } else {
            ListarProdutos();
            return;
        }
    }
    // Stored before lerItemEEmbalagem, which moves the focus to EditQtde. Leaving Edit10 that way
    // can fire editingFinished and enter this method again, and the repeat test then ends that
    // second run.
    m_produtoAoEntrar = Edit10->text();
    if (achou) {
        lerItemEEmbalagem();
        // The codes are read from the boxes again because lerItemEEmbalagem may have cleared them:
        // after an item is deleted, both arguments are 0.
        m_ultimaEntrada = m_lanc->LerUltimaEntrada(Edit10->text().toInt(), EditUveCod->text().toInt());
        mostrarUltimaEntrada();
    }
}

// Lets the user pick product and packaging together from one list, then follows the same closing
// steps as SairProduto. It is reached from bbPro, from the hidden bbPro2 and from a search without
// result.
void TFormNF::ListarProdutos()
{
    if (!m_editando) return;
    if (m_lanc->parceiro() <= 0) {
        MostrarMensagem(QStringLiteral("Informe o fornecedor desta nota fiscal."), tmAdvertencia);
        return;
    }
    TContextoConsultaEntrada c;
    c.Empresa = EmpresaAtual;
    c.Parceiro = m_lanc->parceiro();
    c.TipoOperacao = m_lanc->tipoOperacao();
    const TSQLConsultaEntrada s = ObterSQLConsultaEntrada(TCampoConsultaEntrada::Produto, 2, c);
    QLineEdit descricao;
    // Cleared first so that a filled packaging after the search can come from this list alone. If
    // the user cancels, the packaging that was there before is gone.
    EditUveCod->clear();
    if (!PesquisarCodigoSemFonte({Edit10, EditUveCod}, {&descricao}, s.SQL, false, true, true, s.Parametros) || EditUveCod->text().isEmpty()) return;
    EditProDes->setText(DescricaoProdutoEntrada(Edit10->text().toInt(), EditUveCod->text().toInt()));
    m_produtoAoEntrar = Edit10->text();
    lerItemEEmbalagem();
    m_ultimaEntrada = m_lanc->LerUltimaEntrada(Edit10->text().toInt(), EditUveCod->text().toInt());
    mostrarUltimaEntrada();
}

// Asks what to do when the product and packaging are already on the invoice. True means that the
// user chose to change the item and the panel now shows it; false covers a new item, a deleted one
// and any other answer, and in the last two cases the panel has been emptied.
bool TFormNF::verificarItemExistente()
{
    const int produto = Edit10->text().toInt(), embalagem = EditUveCod->text().toInt();
    EditQtde->setFocus();
    if (produto <= 0 || embalagem <= 0 || !m_lanc->LocalizarItem(produto, embalagem)) return false;
    const QString r = PerguntarRegistroExistente();
    if (r == QLatin1String("mrAlterar")) {
        // PainelDoItem takes no codes, so it has to follow the LocalizarItem call that found the
        // item. The product and packaging boxes need no refill, as they already hold the codes
        // searched for.
        mostrarPainel(m_lanc->PainelDoItem());
        return true;
    } else if (r == QLatin1String("mrExcluir")) {
        m_lanc->ExcluirItem(produto, embalagem);
        mostrarItens();
        mostrarTotais();
        limparPainel();
    } else {
        limparPainel();
    }
    return false;
}

// The existing-item question comes first, since its answer decides whether the packaging's own
// figures may replace those in the panel.
void TFormNF::lerItemEEmbalagem()
{
    const bool alterando = verificarItemExistente();
    // Read after the question, so with "Alterar" these are the item's figures. If the item has
    // multiplier 6 and its packaging says 12, carregarEmbalagem writes 12 and the lines below put
    // 6 back.
    const QString mult = EditMult->text(), valor = EditValor->text();
    carregarEmbalagem();
    // a row brought back by "Alterar" keeps its own multiplier and value
    if (alterando) {
        EditMult->setText(mult);
        EditValor->setText(valor);
    }
}

void TFormNF::carregarEmbalagem()
{
    const int produto = Edit10->text().toInt(), embalagem = EditUveCod->text().toInt();
    // Also the way out after verificarItemExistente has emptied the panel: both codes are then 0
    // and nothing is loaded.
    if (produto <= 0 || embalagem <= 0) return;
    const TEmbalagemEntrada e = LerEmbalagemEntrada(produto, embalagem, EmpresaAtual, m_lanc->parceiro(), m_lanc->tipoOperacao());
    if (!e.Encontrada) return;
    EditUveDes->setText(e.Descricao);
    EditUN->setText(e.UN);
    // The pattern cuts trailing zeros and a comma left before them: "12,5000" becomes "12,5" and
    // "12,0000" becomes "12". It needs the decimals in the text, because a bare "10" would shrink
    // to "1". For type "AJ" a multiplier already in the box is kept and just an empty one is
    // filled.
    if (EditMult->text().isEmpty() || m_lanc->tipoOperacao() != QLatin1String("AJ")) EditMult->setText(e.Multiplicador.paraTextoBR(4, false).remove(QRegularExpression(QStringLiteral(",?0+$"))));
    if (EditMult->text().isEmpty()) EditMult->setText(QStringLiteral("0"));
    // From here on just type "DC" goes further: it takes its value from the packaging's price, or
    // tells the user that there is none and leaves the value box as it is.
    if (m_lanc->tipoOperacao() != QLatin1String("DC")) return;
    if (e.Precificado) EditValor->setText(moedaEntrada(e.Valor));
    else MostrarMensagem(AvisoSemPrecoEntrada(e), tmInformacao);
}

// Leaving the total value works out the supplier's other expenses and then lets the last entry
// suggest taxes for the item.
void TFormNF::sairValor()
{
    if (!m_editando) return;
    const Decimal valor = NumeroCaixa(EditValor->text());
    EditVlOutrasDespForn->setText(moedaEntrada(m_lanc->OutrasDespesasFornecedor(Edit10->text().toInt(), valor)));
    // Taken after the expenses box is set: the copy carries the new amount, and mostrarPainel
    // writes it back. Taken earlier, it would restore the old one.
    TPainelItemEntrada p = painel();
    m_lanc->SugerirTributosUltimaEntrada(p, m_ultimaEntrada);
    mostrarPainel(p);
}

// Recalculates the tax amounts that depend on the box just left. The texts of the boxes go into a
// plain structure, the routine for that tax fills in its result, and just the result boxes of that
// tax are written. setText does not emit editingFinished, so writing them does not start another
// round.
void TFormNF::sairTributo(QLineEdit *caixa)
{
    TCaixasTributoEntrada t;
    t.Qtde = EditQtde->text();
    t.Valor = EditValor->text();
    t.Desconto = EditDesc->text();
    t.AliqICMS = EditAliqICMS->text();
    t.PautaICMS = EditPautaICMS->text();
    t.BCICMS = EditBCICMS->text();
    t.AliqCredSN = EditAliqCredSN->text();
    t.AliqICMSST = EditAliqICMSST->text();
    t.PautaICMSST = EditPautaICMSST->text();
    t.BCST = EditBCST->text();
    t.AliqIPI = EditAliqIPI->text();
    t.PautaIPI = EditPautaIPI->text();
    t.AliqPis = EditAliqPis->text();
    t.PautaPis = EditPautaPis->text();
    t.AliqCofins = EditAliqCofins->text();
    t.PautaCofins = EditPautaCofins->text();
    if (caixa == EditAliqPis || caixa == EditPautaPis) {
        SairCaixaPis(t);
        EditVlPis->setText(t.VlPis);
    } else if (caixa == EditAliqCofins || caixa == EditPautaCofins) {
        SairCaixaCofins(t);
        EditVlCofins->setText(t.VlCofins);
    } else if (caixa == EditAliqCredSN) {
        SairCaixaCreditoSN(t);
        EditVlCredSN->setText(t.VlCredSN);
    } else if (caixa == EditAliqICMSST || caixa == EditBCST || caixa == EditPautaICMSST) {
        SairCaixaICMSST(t);
        EditVLICMSST->setText(t.VLICMSST);
    } else if (caixa == EditAliqIPI || caixa == EditPautaIPI) {
        SairCaixaIPI(t);
        EditVLIPI->setText(t.VLIPI);
    } else {
        // Boxes without a branch of their own end here, which includes the ICMS rate, base and
        // fixed amount. The result also changes EditVlOutros, so both boxes are written together.
        SairCaixaICMS(t);
        EditVLICMS->setText(t.VLICMS);
        EditVlOutros->setText(t.VlOutros);
    }
}

// Takes a copy of the boxes as text, without converting or checking anything; sairValor and
// IncluirItem hand it to the entry logic, which may alter it before mostrarPainel shows it again.
TPainelItemEntrada TFormNF::painel() const
{
    TPainelItemEntrada p;
    p.Produto = Edit10->text();
    p.Embalagem = EditUveCod->text();
    p.EmbalagemDes = EditUveDes->text();
    p.UN = EditUN->text();
    p.Qtde = EditQtde->text();
    p.QtdePend = EditQtdePend->text();
    p.Mult = EditMult->text();
    p.Valor = EditValor->text();
    p.Desconto = EditDesc->text();
    p.DespNRat = EditDespNRat->text();
    p.CFOP = EditCFOP->text();
    p.CST = EditCST->text();
    p.AliqICMS = EditAliqICMS->text();
    p.PautaICMS = EditPautaICMS->text();
    p.BCICMS = EditBCICMS->text();
    p.VLICMS = EditVLICMS->text();
    p.PercRedBCicms = EditPercRedBCicms->text();
    p.CSOSN = EditCSOSN->text();
    p.AliqCredSN = EditAliqCredSN->text();
    p.VlCredSN = EditVlCredSN->text();
    p.AliqFCP = EditAliqFCP->text();
    p.BCFCP = EditBCFCP->text();
    p.VlFCP = EditVlFCP->text();
    p.AliqICMSST = EditAliqICMSST->text();
    p.PautaICMSST = EditPautaICMSST->text();
    p.BCST = EditBCST->text();
    p.VLICMSST = EditVLICMSST->text();
    p.PercRedBCST = EditPercRedBCST->text();
    p.AliqFCPST = EditAliqFCPST->text();
    p.BCFCPST = EditBCFCPST->text();
    p.VlFCPST = EditVlFCPST->text();
    p.CSTIPI = EditCSTIPI->text();
    p.AliqIPI = EditAliqIPI->text();
    p.PautaIPI = EditPautaIPI->text();
    p.VLIPI = EditVLIPI->text();
    p.VlIsento = EditVlIsento->text();
    p.VlOutros = EditVlOutros->text();
    p.VlOutrasDespForn = EditVlOutrasDespForn->text();
    return p;
}

// Counterpart of painel, except that product, packaging, packaging description and unit are left
// as they are on screen. A box added to painel needs its pair here too, or changes made to the
// copy would not reach the screen.
void TFormNF::mostrarPainel(const TPainelItemEntrada &p)
{
    const std::pair<QLineEdit *, QString> v[] = {
        {EditQtde, p.Qtde},           {EditQtdePend, p.QtdePend},       {EditMult, p.Mult},           {EditValor, p.Valor},
        {EditDesc, p.Desconto},       {EditDespNRat, p.DespNRat},       {EditCFOP, p.CFOP},           {EditCST, p.CST},
        {EditAliqICMS, p.AliqICMS},   {EditPautaICMS, p.PautaICMS},     {EditBCICMS, p.BCICMS},       {EditVLICMS, p.VLICMS},
        {EditPercRedBCicms, p.PercRedBCicms}, {EditCSOSN, p.CSOSN},     {EditAliqCredSN, p.AliqCredSN}, {EditVlCredSN, p.VlCredSN},
        {EditAliqFCP, p.AliqFCP},     {EditBCFCP, p.BCFCP},             {EditVlFCP, p.VlFCP},         {EditAliqICMSST, p.AliqICMSST},
        {EditPautaICMSST, p.PautaICMSST}, {EditBCST, p.BCST},           {EditVLICMSST, p.VLICMSST},   {EditPercRedBCST, p.PercRedBCST},
        {EditAliqFCPST, p.AliqFCPST}, {EditBCFCPST, p.BCFCPST},         {EditVlFCPST, p.VlFCPST},     {EditCSTIPI, p.CSTIPI},
        {EditAliqIPI, p.AliqIPI},     {EditPautaIPI, p.PautaIPI},       {EditVLIPI, p.VLIPI},         {EditVlIsento, p.VlIsento},
        {EditVlOutros, p.VlOutros},   {EditVlOutrasDespForn, p.VlOutrasDespForn}};
    for (const auto &[e, t] : v) e->setText(t);
}

void TFormNF::limparPainel()
{
    const QString mult = EditMult->text();
    // Reaches every line edit under the panel, at any depth and read-only ones included, so a box
    // added there later is cleared without being listed. clear() does not emit textEdited, so the
    // handler for typing in Edit10 stays quiet.
    for (auto *e : findChild<QGroupBox *>(QStringLiteral("PanelProduto"))->findChildren<QLineEdit *>()) e->clear();
    // Type "AJ" carries its multiplier from one item to the next, hence the copy taken before the
    // boxes are cleared.
    if (m_lanc->tipoOperacao() == QLatin1String("AJ")) EditMult->setText(mult);
    m_produtoAoEntrar.clear();
}

// Sends the panel to the entry logic as a new item. On success the list, totals and memo are
// refreshed and the panel is emptied for the next product; each failure returns before that, so
// what was typed is not lost.
void TFormNF::IncluirItem()
{
    if (!m_editando) return;
    // Declared outside the try so that the first handler can show the panel as the inclusion left
    // it when it stopped.
    TPainelItemEntrada p = painel();
    try {
        // Thrown as the box error so that it takes the same route as those raised during the
        // inclusion: message, then focus on the box named in it.
        if (m_lanc->operacao() <= 0) throw ErroCaixaEntrada(QStringLiteral("Informe a operação da nota fiscal."), QStringLiteral("DBEditOPNFCod"));
        if (m_lanc->tipoOperacao() == QLatin1String("BO")) m_lanc->IncluirItemBonificacao(p);
        else m_lanc->IncluirItemPedido(p);
    } catch (const ErroCaixaEntrada &e) {
        mostrarPainel(p);
        // An error with an empty message just moves the focus to its box.
        if (!e.mensagem().isEmpty()) MostrarMensagem(e.mensagem(), tmAdvertencia);
        focarCaixa(e.caixa());
        mostrarMemo();
        return;
    } catch (const Abortar &) {
        // An abort shows no message of its own; the memo is still refreshed.
        mostrarMemo();
        return;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    mostrarItens();
    mostrarTotais();
    mostrarMemo();
    limparPainel();
    Edit10->setFocus();
}

// Rebuilds the whole list from the item data set, one grid row for each record.
void TFormNF::mostrarItens()
{
    // Removes the rows and keeps the headers, which clear() on the model would drop as well. With
    // the data set closed, the list stays empty.
    m_itens->setRowCount(0);
    TDataSet &i = m_lanc->QueryNFI;
    if (!i.ativo()) return;
    // The loop moves the data set's current record, so the position is kept here and restored at
    // the end; other code that works on the current item would otherwise find itself on the last
    // one.
    const int atual = i.posicao();
    for (int r = 0; r < i.quantidadeRegistros(); ++r) {
        i.irParaPosicao(r);
        const auto t = [&i](const char *c) { return i.campo(QLatin1String(c)).texto(); };
        const auto m = [&i](const char *c) { return moedaEntrada(i.campo(QLatin1String(c)).decimal()); };
        const int produto = i.campo(QStringLiteral("nfiprocod")).inteiro();
        // One query per row for reference and description. A product that is not found leaves
        // these two columns blank, and the row is still shown.
        auto pro = AbrirConsulta(QStringLiteral("select prodes, proref from pro where procod = :0"), produto);
        const auto custo = m_lanc->CustoPrevisto();
        // Same order as the headers in montarItens. The lone empty string holds the place of
        // "Desp. Rat."; without it the last three amounts would slide one column to the left. An
        // absent expected cost is shown blank, not as zero.
        const QStringList valores{t("nfiprocod"), t("nfiuvecod"), pro->vazia() ? QString() : pro->texto(QStringLiteral("proref")),
                                  pro->vazia() ? QString() : pro->texto(QStringLiteral("prodes")), t("nfiuvedes"), t("nfiqtde"), t("nfiqtdedevolpend"),
                                  t("nfiuvemult"), m("nfivl"), m("nfivldesc"), custo ? moedaEntrada(*custo) : QString(), t("nficfopcod"), t("nficstcod"),
                                  m("nfialiqicms"), m("nfibcicms"), m("nfivlicms"), m("nfialiqicmsst"), m("nfibcicmsst"), m("nfivlicmsst"),
                                  t("nficstipicod"), m("nfialiqipi"), m("nfivlipi"), t("nficstpiscofinscod"), m("nfialiqpis"), m("nfivlpis"),
                                  m("nfialiqcofins"), m("nfivlcofins"), m("nfivlisento"), m("nfivloutros"), m("nfivloutrasdesp"), QString(),
                                  m("nfivldespnrat"), m("nfivlfrete"), m("nfivlseguro")};
        QList<QStandardItem *> linha;
        for (const QString &v : valores) linha << new QStandardItem(v);
        m_itens->appendRow(linha);
    }
    if (atual >= 0) i.irParaPosicao(atual);
}

// Shows the taxes kept in m_ultimaEntrada. The grid is emptied first, so a product without an
// earlier entry does not keep the row of the one before it.
void TFormNF::mostrarUltimaEntrada()
{
    auto *m = static_cast<QStandardItemModel *>(DBGridUE->model());
    m->setRowCount(0);
    if (!m_ultimaEntrada) return;
    m->appendRow({new QStandardItem(m_ultimaEntrada->CFOP), new QStandardItem(m_ultimaEntrada->CST),
                  new QStandardItem(FormatarNumero(QStringLiteral("#,##0.00"), m_ultimaEntrada->AliqICMS))});
}

// Copies CFOP, CST and ICMS rate from the last entry into the panel. The tax amount is not
// recalculated here, since setText does not emit editingFinished.
void TFormNF::CopiarTributosUltimaEntrada()
{
    if (!m_editando || !m_ultimaEntrada) return;
    // The focus leaves the grid before its group is hidden; otherwise Qt would itself choose the
    // widget that gets it next.
    EditQtde->setFocus();
    gbUltimasEntradas->setVisible(false);
    EditCFOP->setText(m_ultimaEntrada->CFOP);
    EditCST->setText(m_ultimaEntrada->CST);
    EditAliqICMS->setText(FormatarNumero(QStringLiteral("#,##0.00"), m_ultimaEntrada->AliqICMS));
}
