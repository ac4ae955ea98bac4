/*
 * Builds and runs the window where a supervisor finds, creates, alters, decides and prints
 * telesales orders. AbrirPedido is the hub: it loads an order into m_pedido and m_cab, redraws the
 * header, items and footer, and ends in AtualizarControles, which opens or locks the controls.
 * tbNovoClick and tbAlterarClick start an edit through m_editando and m_novo; tbGravarClick and
 * Cancelar end it. While it lasts, each item or discount is handed to the order functions as soon
 * as it is entered, and AbrirPedido then shows what is stored. A typed product travels from
 * EditCodProExit through ProdutoEscolhido to IncluirItem, with m_produto and m_embalagem holding
 * it in between.
 */
#include "sales/orders/FormPVAprov.h"
#include "sales/orders/RegrasPrecoPedido.h"

#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/business/EdicaoUsuario.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/FormEscolheImpr.h"
#include "framework/output/FormImpressoras.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "sales/orders/EdicaoAprovacao.h"
#include "sales/orders/FormExc.h"
#include "sales/orders/FormPVBuscaPro.h"
#include "sales/orders/ItemPedido.h"
#include "sales/orders/LegendaBuscaProdutoPedido.h"
#include "sales/orders/NovoPedidoAprovacao.h"
#include "sales/orders/PoliticaPVI.h"
#include "sales/orders/VinculoLookupPedido.h"
#include "sales/orders/ImpressaoPedidoTexto.h"
#include "sales/orders/RelatorioPV.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>


TFormPVAprov::TFormPVAprov(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormPVAprov"));
    setWindowTitle(QStringLiteral("Aprovação de Pedidos de Venda - Telemarketing"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar, {"tbImprimir", "&Imprimir", "Imprime o pedido"}, BotaoSair}));
    tbNovo = BotaoBarra(this, QStringLiteral("tbNovo"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbExcluir = BotaoBarra(this, QStringLiteral("tbExcluir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("APROVAÇÃO DE PEDIDOS DE VENDA [v24.06.11.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    CriarCabecalho(v);
    // Takes the item CriarCabecalho has just added, so nothing may be added to v between the two
    // calls. PaineisCabecalho walks this layout later to enable or lock the header rows.
    m_layoutCabecalho = v->itemAt(v->count() - 1)->layout();

    RGSituacao = new QGroupBox(QStringLiteral("Situação"), this);
    RGSituacao->setObjectName(QStringLiteral("RGSituacao"));
    auto *h = new QHBoxLayout(RGSituacao);
    GrupoSituacao = new QButtonGroup(this);
    // The button ids 0, 1 and 2 follow the order of the texts and are cast to and from
    // DecisaoAprovacao elsewhere. Reordering the texts without the enumeration would record a
    // different decision from the one shown.
    int i = 0;
    for (const char *texto : {"Aprovado", "Pendente", "Rejeitado"}) {
        auto *r = new QRadioButton(QString::fromUtf8(texto), RGSituacao);
        GrupoSituacao->addButton(r, i++);
        h->addWidget(r);
    }
    v->addWidget(RGSituacao);

    MemoCortes = new QPlainTextEdit(this);
    MemoCortes->setObjectName(QStringLiteral("MemoCortes"));
    MemoCortes->setReadOnly(true);
    MemoCortes->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    MemoCortes->setVisible(false);
    v->addWidget(MemoCortes);

    DBGrid2 = new QTableWidget(0, 6, this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Qtde"), QStringLiteral("Qtde Atend."),
                                        QStringLiteral("Valor Unit."), QStringLiteral("Total Atend.")});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    v->addWidget(DBGrid2, 1);

    GroupBoxItens = new QGroupBox(QStringLiteral("Itens do Pedido"), this);
    GroupBoxItens->setObjectName(QStringLiteral("GroupBoxItens"));
    auto *gi = new QGridLayout(GroupBoxItens);
    // A width of 0 sets no maximum, which lets the description take the space that the narrow
    // fields leave.
    const auto editItem = [this](const char *nome, bool leitura, int largura) {
        auto *e = new QLineEdit(GroupBoxItens);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        if (largura > 0) e->setMaximumWidth(largura);
        return e;
    };
    EditCodPro = editItem("EditCodPro", false, 90);
    EditProDes = editItem("EditProDes", true, 0);
    EditEstoque = editItem("EditEstoque", true, 80);
    EditValor = editItem("EditValor", true, 80);
    EditVunvend = editItem("EditVunvend", false, 80);
    EditDesconto = editItem("EditDesconto", false, 60);
    EditQtde = editItem("EditQtde", false, 70);
    EditPromocao = editItem("EditPromocao", true, 60);
    const struct {
        const char *rotulo;
        QLineEdit *e;
        int span;
    } camposItem[] = {{"Produto", EditCodPro, 1}, {"Descrição", EditProDes, 3}, {"Estoque", EditEstoque, 1}, {"Valor", EditValor, 1},
                      {"Valor Unitário Venda", EditVunvend, 1}, {"Desconto (%)", EditDesconto, 1}, {"Quantidade", EditQtde, 1},
                      {"Promoção", EditPromocao, 1}};
    // Running grid column: a field starts where the spans before it end. Produto takes column 0,
    // Descrição 1 to 3, Estoque 4, and so on up to Promoção in 9, so col ends at 10, where the
    // search and justify buttons are placed.
    int col = 0;
    for (const auto &c : camposItem) {
        gi->addWidget(new QLabel(QString::fromUtf8(c.rotulo), GroupBoxItens), 0, col, 1, c.span);
        gi->addWidget(c.e, 1, col, 1, c.span);
        col += c.span;
    }
    // the product search mode: code, reference or barcode ("Pro." -> "Ref." -> "C.B.")
    bbPro = new QToolButton(GroupBoxItens);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(LerLegendaBuscaProdutoPedido());
    bbPro->setToolTip(QStringLiteral("Lista os produtos"));
    bbSeta = new QToolButton(GroupBoxItens);
    bbSeta->setObjectName(QStringLiteral("bbSeta"));
    bbSeta->setArrowType(Qt::DownArrow);
    bbSeta->setToolTip(QStringLiteral("Muda a busca: código, referência ou código de barras"));
    gi->addWidget(bbPro, 0, col);
    gi->addWidget(bbSeta, 0, col + 1);
    connect(bbSeta, &QToolButton::clicked, this, [this] { bbSetaClick(); });
    // Opens the whole product list without reading the typed code. A choice goes straight to
    // ProdutoEscolhido, since the list already returns both product and packaging and nothing is
    // left to locate.
    connect(bbPro, &QToolButton::clicked, this, [this] {
        if (!m_editando || m_pedido <= 0) return;
        const TContextoItemPedido ctx = ContextoItemPedido(m_pedido, EmpresaAtual);
        const ProdutoLocalizado achado = BuscarProdutoAprovacao(ctx, QStringLiteral("procod"), QString());
        if (achado.produto > 0) ProdutoEscolhido(ctx, achado.produto, achado.embalagem);
    });
    bbJustificar = new QToolButton(GroupBoxItens);
    bbJustificar->setObjectName(QStringLiteral("bbJustificar"));
    bbJustificar->setText(QStringLiteral("Justificar"));
    bbJustificar->setToolTip(QStringLiteral("Mostra como o preço do produto foi obtido"));
    gi->addWidget(bbJustificar, 1, col);
    connect(bbJustificar, &QToolButton::clicked, this, [this] { bbJustificarClick(); });
    v->addWidget(GroupBoxItens);
    connect(EditCodPro, &QLineEdit::editingFinished, this, [this] { EditCodProExit(); });
    // leaving the item group for another control of the window (not for a dialog)
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        // Qt passes a null agora when focus leaves the application, and a dialog has another
        // window(). In both cases the product being typed must survive, so only a move to another
        // control of this same window counts as leaving.
        if (antes && agora && GroupBoxItens->isAncestorOf(antes) && !GroupBoxItens->isAncestorOf(agora) && agora->window() == this)
            GroupBoxItensExit();
    });
    connect(EditQtde, &QLineEdit::returnPressed, this, [this] { IncluirItem(); });
    // the sale value and the discount follow each other over the list value
    connect(EditVunvend, &QLineEdit::textEdited, this, [this] {
        // textEdited fires for the user's typing but not for setText, so this handler and the
        // discount's one below can write into each other's field without looping. Without a
        // product, or with a list value of zero or less, there is no base for a percentage and the
        // other field is left alone.
        if (!m_produto || m_produto->tabela <= Decimal(0)) return;
        EditDesconto->setText(PercentualAplicado(m_produto->tabela, LerNumeroDigitado(EditVunvend->text())).paraTextoBR(2, false));
    });
    connect(EditDesconto, &QLineEdit::textEdited, this, [this] {
        if (!m_produto || m_produto->tabela <= Decimal(0)) return;
        EditVunvend->setText(VendaComDesconto(m_produto->tabela, LerNumeroDigitado(EditDesconto->text())).paraTextoBR(2, false));
    });

    auto *rodape = new QHBoxLayout;
    LabelSubTotal = new QLabel(this);
    LabelSubTotal->setObjectName(QStringLiteral("LabelSubTotal"));
    EditDescontoPedido = new QLineEdit(this);
    EditDescontoPedido->setObjectName(QStringLiteral("EditDescontoPedido"));
    EditPercDescontoPedido = new QLineEdit(this);
    EditPercDescontoPedido->setObjectName(QStringLiteral("EditPercDescontoPedido"));
    for (QLineEdit *e : {EditDescontoPedido, EditPercDescontoPedido}) e->setMaximumWidth(90);
    rodape->addWidget(new QLabel(QStringLiteral("Sub.Total"), this));
    rodape->addWidget(LabelSubTotal);
    rodape->addWidget(new QLabel(QStringLiteral("(-)Desconto"), this));
    rodape->addWidget(EditDescontoPedido);
    rodape->addWidget(new QLabel(QStringLiteral("%Desconto"), this));
    rodape->addWidget(EditPercDescontoPedido);
    CriarValoresRodape(rodape);
    rodape->addStretch(1);
    LabelQtdeItens = new QLabel(this);   // the item-count panel of the status bar
    LabelQtdeItens->setObjectName(QStringLiteral("LabelQtdeItens"));
    rodape->addWidget(LabelQtdeItens);
    LabelPeso = new QLabel(this);   // the weight panel of the status bar
    LabelPeso->setObjectName(QStringLiteral("LabelPeso"));
    rodape->addWidget(LabelPeso);
    v->addLayout(rodape);
    // editingFinished also fires when the focus merely passes through the field. Both handlers
    // therefore compare with the stored discount before they apply anything.
    connect(EditDescontoPedido, &QLineEdit::editingFinished, this, [this] { EditDescontoPedidoExit(); });
    connect(EditPercDescontoPedido, &QLineEdit::editingFinished, this, [this] { EditPercDescontoPedidoExit(); });

    connect(tbNovo, &QToolButton::clicked, this, [this] { tbNovoClick(); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { tbAlterarClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbExcluir, &QToolButton::clicked, this, [this] { tbExcluirClick(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { tbImprimirClick(); });
    declararSemGravacao(tbImprimir);
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    connect(EditPedido, &QLineEdit::returnPressed, this, [this] {
        // toInt gives 0 for text that is not a number, so such input goes through the same path as
        // an order that is not found. During an edit Enter loads nothing, as that would replace
        // the order being changed.
        if (!m_editando) AbrirPedido(EditPedido->text().toInt());
    });
    resize(1000, 640);
    // Must come last: it touches the buttons, header fields, item group and footer edits created
    // above.
    AtualizarControles();
}

// The members, m_produto among them, are destroyed before the base class deletes the child
// widgets. A focus change during that deletion would otherwise run GroupBoxItensExit on members
// that no longer exist.
TFormPVAprov::~TFormPVAprov()
{
    // the children go after this: their focus changes are no longer followed
    disconnect(qApp, nullptr, this, nullptr);
    // The button is still alive here because children are deleted later, by the base destructor.
    // The caption is itself the search mode, and the constructor reads it back for the next
    // window.
    GravarLegendaBuscaProdutoPedido(bbPro->text());
}

// Gives the statuses the search may list, taken from the company's settings. For example
// 'AP','aa','X1','AP' becomes AP, AA: quotes are stripped, case is raised, X1 fails the two-letter
// pattern and the repeated AP is dropped. tbBuscarClick joins the result with commas into one
// parameter, so a code must never contain a comma itself.
QStringList TFormPVAprov::StatusBuscaAprovacao(int empresa)
{
    const QVariantList c = SelecionarValor(QStringLiteral("select coalesce(confpvstadisp, ''), coalesce(conf_per_alt_pv_map, 'N') from conf where confempparcod = :0"),
                                           empresa)
                               .toList();
    QStringList status;
    // the setting is a list of quoted codes ('AP','AA'): only plain two-letter codes are taken
    static const QRegularExpression codigo(QStringLiteral("^[A-Z]{2}$"));
    // value(0) on a list that is too short gives an invalid QVariant and thus empty text. That
    // splits into a single empty piece, which the pattern refuses, and the default below applies.
    for (QString s : c.value(0).toString().split(QLatin1Char(','))) {
        s = s.trimmed().remove(QLatin1Char('\'')).toUpper();
        if (codigo.match(s).hasMatch() && !status.contains(s)) status << s;
    }
    if (status.isEmpty()) status << QStringLiteral("AP") << QStringLiteral("AA");
    // Tested after the default is filled in, so a company without a usable status list but with
    // this setting at S gets AP, AA and MP.
    if (c.value(1).toString() == QLatin1String("S") && !status.contains(QStringLiteral("MP"))) status << QStringLiteral("MP");
    return status;
}

void TFormPVAprov::tbBuscarClick()
{
    // A search ends in AbrirPedido, which would replace the order under edit while its edit is
    // still pending.
    if (m_editando) return;
    // the company and the statuses are bound, never pasted
    const QString sql = QStringLiteral("select pvcod, c.pardes as \"Cliente\", r.pardes as \"RCA\", pvsta, pvvltotal as \"Valor\", pvdlanc, "
                                       "opnftopnfcod as \"Tipo\", mundes as \"Cidade\", munufsigla as \"UF\" from pv "
                                       "left join par r on r.parcod = pvrcaparcod left join par c on c.parcod = pvcliparcod "
                                       "left join cli on cliparcod = pvcliparcod left join mun on muncod = climuncodent "
                                       "left join opnf on opnfcod = pvopnfcod "
                                       "where cast(pvcod as varchar(254)) like :0 and pvempparcod = cast(:1 as integer) "
                                       "and pvsta = any(string_to_array(:2, ',')) "
                                       "and pvca in ('TA','TP','AV','CC','BL','TL') order by pvcod limit 200");
    EditPedido->clear();
    // rows by status: pending red, credit analysed black, approved green
    if (PesquisarCodigoCores({EditPedido}, {}, sql, QStringLiteral("pvsta"), {QStringLiteral("AP"), QStringLiteral("CA"), QStringLiteral("AA")},
                             {QColor(255, 0, 0), QColor(0, 0, 0), QColor(0, 0x80, 0)}, false, true, false,
                             {EmpresaAtual, StatusBuscaAprovacao(EmpresaAtual).join(QLatin1Char(','))}))
        AbrirPedido(EditPedido->text().toInt());
}

// Loads the order and redraws the whole window; the other methods call it after a change so that
// the screen shows what is stored. An order that does not exist, or that belongs to another
// company, leaves m_pedido at 0, an empty header and an empty grid, which is also how the window
// is blanked with AbrirPedido(0).
void TFormPVAprov::AbrirPedido(int pedido)
{
    // the decision chosen while the order is edited stays as it is
    const bool manterDecisao = m_editando && pedido == m_pedido && GrupoSituacao->checkedId() >= 0;
    // Cleared only after manterDecisao has compared it with the requested order. From here on
    // m_pedido is set again only if the row is found, so later actions cannot work on a number
    // that was not loaded.
    m_pedido = 0;
    DBGrid2->setRowCount(0);
    MemoCortes->clear();
    MemoCortes->setVisible(false);
    for (QLabel *l : {LabelStatus, LabelTotais, LabelPeso, LabelQtdeItens}) l->clear();
    auto q = AbrirConsulta(QStringLiteral("select pvcod, pvsta, pvvltotal, pvvltotalate, coalesce(pvqtdetitens, 0) as itens from pv "
                                          "where pvcod = :0 and pvempparcod = :1"),
                           {pedido, EmpresaAtual});
    m_cab = {};
    if (!q->vazia()) {
        m_pedido = pedido;
        m_cab = CarregarCabecalhoAprovacao(pedido, EmpresaAtual);
        // a new order shows its code once recorded
        if (m_novo && m_editando) EditPedido->clear();
        else EditPedido->setText(QString::number(pedido));
        const QString status = q->texto(QStringLiteral("pvsta"));
        LabelStatus->setText(status);
        LabelTotais->setText(QStringLiteral("Valor Pedido: ") + FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvltotal")))
                             + QStringLiteral("    Valor Atendido: ") + FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvltotalate"))));
        // During an edit this method runs after each item or discount, and the stored status does
        // not yet reflect the radio the supervisor picked. Setting the radio from the status then
        // would undo that choice.
        if (!manterDecisao) GrupoSituacao->button(int(DecisaoPorStatus(status)))->setChecked(true);
        LabelPeso->setText(QStringLiteral("PESO TOTAL: ") + FormatarNumero(QStringLiteral("#,##0.00"), PesoPedido(pedido, EmpresaAtual)));
        LabelQtdeItens->setText(QStringLiteral("Qtde de Ítens: ") + QString::number(q->inteiro(QStringLiteral("itens"))));
        // The total uses the quantity served, not the one ordered: 10 ordered, 8 served at 2.50
        // shows 20.00. The left join keeps an item in the grid even when its product record is not
        // found.
        auto itens = AbrirConsulta(QStringLiteral("select pviprocod, trim(coalesce(prodes, '') || ' ' || coalesce(pviuvedes, '')) as des, pviqtde, pviqtdeate, "
                                                  "pvivlven, round(pviqtdeate * pvivlven, 2) as total from pvi left join pro on procod = pviprocod "
                                                  "where pvipvcod = :0 order by pviseq"),
                                   pedido);
        // quantities as the company counts them (fractions or whole packagings)
        const QString quantidade = FormatoQuantidadeGrade(EmpresaAtual);
        for (itens->primeiro(); !itens->eof(); itens->proximo()) {
            const int l = DBGrid2->rowCount();
            DBGrid2->insertRow(l);
            const QStringList textos{QString::number(itens->inteiro(QStringLiteral("pviprocod"))), itens->texto(QStringLiteral("des")),
                                     FormatarNumero(quantidade, itens->decimal(QStringLiteral("pviqtde"))),
                                     FormatarNumero(quantidade, itens->decimal(QStringLiteral("pviqtdeate"))),
                                     FormatarNumero(QStringLiteral("#,##0.00"), itens->decimal(QStringLiteral("pvivlven"))),
                                     FormatarNumero(QStringLiteral("#,##0.00"), itens->decimal(QStringLiteral("total")))};
            for (int c = 0; c < textos.size(); ++c) DBGrid2->setItem(l, c, new QTableWidgetItem(textos[c]));
        }
    }
    // These run for a missing order too, so that the previous order's header, discount and enabled
    // buttons do not stay on screen. AtualizarControles goes last because it reads the m_pedido
    // and m_cab set above.
    MostrarCabecalho();
    MostrarDescontoPedido();
    AtualizarControles();
}

// Shows the subtotal at list value over the ordered quantities, and the order discount as a value
// and as a share of it. With items of 2 x 10.00 and 1 x 5.50 the subtotal is 25.50, and a discount
// of 2.55 shows as 10.00 percent.
void TFormPVAprov::MostrarDescontoPedido()
{
    const QVariantList t = SelecionarValor(QStringLiteral("select coalesce((select sum(round(pviqtde * coalesce(pvivltab, 0), 2)) from pvi where pvipvcod = pvcod), 0), "
                                                          "coalesce(pvvldesc, 0) from pv where pvcod = :0 and pvempparcod = :1"),
                                           {m_pedido, EmpresaAtual})
                               .toList();
    const Decimal subTotal = ValorDecimal(t.value(0)), desconto = ValorDecimal(t.value(1));
    LabelSubTotal->setText(FormatarNumero(QStringLiteral("#,##0.00"), subTotal));
    EditDescontoPedido->setText(FormatarNumero(QStringLiteral("#,##0.00"), desconto));
    // An order without items, or with items that have no list value, has a subtotal of zero. The
    // percentage is then left blank instead of dividing by it.
    EditPercDescontoPedido->setText(subTotal > Decimal() ? FormatarNumero(QStringLiteral("#,##0.00"), desconto / subTotal * Decimal(100)) : QString());
}

// Applies the discount typed as a value. The order is reloaded whether the change was taken or
// refused: on success the percentage follows the new value, and on refusal the typed number gives
// way to the stored one.
void TFormPVAprov::EditDescontoPedidoExit()
{
    if (!m_editando || m_pedido <= 0) return;
    const Decimal valor = LerNumeroDigitado(EditDescontoPedido->text());
    // Leaving the field untouched must not apply the discount again, so a value equal to the
    // stored one ends here without a reload.
    if (valor == ValorDecimal(SelecionarValor(QStringLiteral("select coalesce(pvvldesc, 0) from pv where pvcod = :0"), m_pedido))) return;
    try {
        AplicarValorDescontoAprovacao(m_pedido, EmpresaAtual, valor);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    }
    AbrirPedido(m_pedido);
}

// Applies the discount typed as a percentage. The window loads only the discount value, so there
// is no stored percentage to compare with; the field is redrawn from the stored value and the two
// texts are compared instead.
void TFormPVAprov::EditPercDescontoPedidoExit()
{
    if (!m_editando || m_pedido <= 0) return;
    // Both the number and the text must be taken before MostrarDescontoPedido, which overwrites
    // the field. The comparison is by text, so 10 typed over a display with two decimals counts as
    // a change and is applied.
    const Decimal percentual = LerNumeroDigitado(EditPercDescontoPedido->text());
    const QString antes = EditPercDescontoPedido->text();
    MostrarDescontoPedido();
    if (EditPercDescontoPedido->text() == antes) return;
    try {
        AplicarPercentualDescontoAprovacao(m_pedido, EmpresaAtual, percentual);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmInformacao);
    }
    AbrirPedido(m_pedido);
}

void TFormPVAprov::bbSetaClick()
{
    // The caption is the only place the search mode is held: EditCodProExit decodes it with
    // ModoBuscaProduto, and the destructor saves it.
    bbPro->setText(ProximaLegendaBuscaProduto(bbPro->text()));
}

// Empties the item entry and forgets the product. m_produto and m_embalagem must go together with
// the texts, otherwise IncluirItem could record the previous product under blank fields.
void TFormPVAprov::LimparPainelItem()
{
    for (QLineEdit *e : GroupBoxItens->findChildren<QLineEdit *>()) e->clear();
    m_produto.reset();
    m_embalagem = 0;
}

// Turns the typed code into a priced product and returns true only when ProdutoEscolhido accepts
// it. A blank code is no error, since the focus may just be passing through.
bool TFormPVAprov::EditCodProExit()
{
    if (!m_editando || m_pedido <= 0 || EditCodPro->text().trimmed().isEmpty()) return false;
    const TContextoItemPedido ctx = ContextoItemPedido(m_pedido, EmpresaAtual);
    // the product is priced for the order's representative and customer
    const struct {
        bool falta;
        const char *mensagem;
        QLineEdit *campo;
    } exigidos[] = {{ctx.rca <= 0, "Informe o R.C.A. deste pedido", DBEdit1}, {ctx.cliente <= 0, "Informe o cliente deste pedido", DBEdit4}};
    // Stops at the first missing code, the representative before the customer, and moves the focus
    // to its field. The item entry is cleared so the same code is not tried again on the next
    // exit.
    for (const auto &e : exigidos)
        if (e.falta) {
            MostrarMensagem(QString::fromUtf8(e.mensagem), tmAdvertencia);
            LimparPainelItem();
            e.campo->setFocus(Qt::OtherFocusReason);
            return false;
        }
    const BuscaProdutoPedido tipo = ModoBuscaProduto(bbPro->text());
    const QString digitado = EditCodPro->text().trimmed();
    ProdutoLocalizado achado = LocalizarProdutoPedido(ctx, tipo, digitado);
    // not found: the whole list; several packagings: the list of that code
    if (achado.produto <= 0 || achado.embalagem <= 0) {
        // Two cases reach the list. With no product found the filter text is empty and the field
        // is procod, which shows everything. With a product but no single packaging, the list is
        // filtered by what was typed, on the column that matches the search mode, for example
        // uvecodbar for a barcode.
        const QString campo = achado.produto <= 0                        ? QStringLiteral("procod")
                              : tipo == BuscaProdutoPedido::Referencia   ? QStringLiteral("proref")
                              : tipo == BuscaProdutoPedido::CodigoBarras ? QStringLiteral("uvecodbar")
                                                                         : QStringLiteral("procod");
        achado = BuscarProdutoAprovacao(ctx, campo, achado.produto <= 0 ? QString() : digitado);
        if (achado.produto <= 0) {
            LimparPainelItem();
            EditCodPro->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return ProdutoEscolhido(ctx, achado.produto, achado.embalagem);
}

// Runs the product list as a modal dialog and returns the product and packaging chosen. When it is
// closed without a choice the result is empty, which the callers detect by produto not being above
// 0.
ProdutoLocalizado TFormPVAprov::BuscarProdutoAprovacao(const TContextoItemPedido &ctx, const QString &campo, const QString &texto)
{
    TFormPVBuscaPro busca(this);
    busca.Pedido = ctx;
    busca.CampoFiltro = campo;
    busca.ValorFiltro = texto;
    busca.exec();
    // a filtered search is not kept for the next opening
    if (!texto.isEmpty()) TDMPVBuscaPro::Instancia().aberta = false;
    if (!busca.Selecionado) return {};
    return {busca.Escolhido.procod, busca.Escolhido.uvecod, 1};
}

// Common end of the typed code and the list: prices the product for this order, shows it, and
// settles what happens if it is already an item. True means the entry is filled and waits for
// IncluirItem; on false the entry has been cleared.
bool TFormPVAprov::ProdutoEscolhido(const TContextoItemPedido &ctx, int produto, int embalagem)
{
    const ProdutoLocalizado achado{produto, embalagem, 1};
    m_produto = std::make_unique<TProdutoPedido>(CarregarProdutoPedido(ctx, achado.produto, achado.embalagem));
    m_embalagem = achado.embalagem;
    EditCodPro->setText(QString::number(produto));
    EditProDes->setText(m_produto->descricao + QStringLiteral(" ") + m_produto->embalagemDescricao);
    EditEstoque->setText(TextoQuantidadeEdit(EmpresaAtual, EstoqueMostradoAprovacao(*m_produto)));
    // The stock notice depends on the decision marked at this moment, so the same product may be
    // treated differently when the order is being approved than when it is left pending or
    // rejected.
    const TAvisoEstoqueAprovacao aviso = AvisoEstoqueAprovacao(ctx, *m_produto, GrupoSituacao->checkedId() == int(DecisaoAprovacao::Aprovado));
    if (!aviso.mensagem.isEmpty()) MostrarMensagem(aviso.mensagem, aviso.advertencia ? tmAdvertencia : tmInformacao);
    if (aviso.recusar) {
        LimparPainelItem();
        EditCodPro->setFocus(Qt::OtherFocusReason);
        return false;
    }
    EditValor->setText(m_produto->tabela.paraTextoBR(2, false));
    EditVunvend->setText(m_produto->venda.paraTextoBR(2, false));
    EditDesconto->setText(PercentualAplicado(m_produto->tabela, m_produto->venda).paraTextoBR(2, false));
    EditPromocao->setText(m_produto->promocao > 0 ? QString::number(m_produto->promocao) : QString());
    // a promotional price is not edited
    EditVunvend->setReadOnly(m_produto->promocao > 0);
    EditDesconto->setReadOnly(m_produto->promocao > 0);
    // A quantity already typed is kept; only a blank one becomes 1.
    if (EditQtde->text().trimmed().isEmpty()) EditQtde->setText(QStringLiteral("1"));
    // the product already an item: alter, delete or cancel
    const int seq = ValorInteiro(SelecionarValor(QStringLiteral("select min(pviseq) from pvi where pvipvcod = :0 and pvipvempparcod = :1 "
                                                                "and pviprocod = :2 and pviuvecod = :3"),
                                                 {m_pedido, EmpresaAtual, achado.produto, achado.embalagem}));
    // The match is on product and packaging, so the same product in another packaging counts as a
    // new item. With several matching lines min picks the first; with none it yields null and this
    // block is passed over.
    if (seq > 0) {
        const QString escolha = PerguntarRegistroExistente();
        if (escolha == QLatin1String("mrAlterar")) {
            // Altering starts from the price and quantity stored on the item, not from the current
            // price loaded above. The discount is worked out again from that stored sale value so
            // that the two fields agree.
            const QVariantList l = SelecionarValor(QStringLiteral("select pvivlven, pviqtde from pvi where pvipvcod = :0 and pvipvempparcod = :1 and pviseq = :2"),
                                                   {m_pedido, EmpresaAtual, seq})
                                       .toList();
            EditVunvend->setText(ValorDecimal(l.value(0)).paraTextoBR(2, false));
            EditDesconto->setText(PercentualAplicado(m_produto->tabela, ValorDecimal(l.value(0))).paraTextoBR(2, false));
            EditQtde->setText(ValorDecimal(l.value(1)).paraTextoBR(0, false));
        } else {
            // Deleting happens at once, and the reload refreshes the grid, the totals and m_cab.
            // Deleting and cancelling then both clear the entry, because no item is left to
            // confirm.
            if (escolha == QLatin1String("mrExcluir")) {
                ExcluirItemPedido(ctx, seq);
                AbrirPedido(m_pedido);
            }
            LimparPainelItem();
            return false;
        }
    }
    EditVunvend->setFocus();
    EditVunvend->selectAll();
    return true;
}

// Hands the typed texts to GravarItemAprovacao, which raises an error when it refuses them. On an
// error the entry stays as typed so that it can be corrected; on success it is cleared, the order
// is reloaded and the focus returns to the code for the next item.
bool TFormPVAprov::IncluirItem()
{
    if (!m_editando || m_pedido <= 0) return false;
    // Without a product loaded the item goes with product 0 and an empty TProdutoPedido, so a
    // missing product is reported along the same path as the other refusals.
    const TItemAprovacaoDigitado item{m_produto ? m_produto->produto : 0, m_embalagem, EditVunvend->text(), EditDesconto->text(), EditQtde->text()};
    try {
        GravarItemAprovacao(ContextoItemPedido(m_pedido, EmpresaAtual), m_produto ? *m_produto : TProdutoPedido{}, item);
    } catch (const ErroItemPedido &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        // The error names the field at fault and the focus goes there. A name not listed here
        // falls back to the product code.
        QLineEdit *foco = e.campo() == QLatin1String("quantidade") ? EditQtde
                          : e.campo() == QLatin1String("desconto") ? EditDesconto
                          : e.campo() == QLatin1String("valor")    ? EditVunvend
                                                                    : EditCodPro;
        foco->setFocus();
        return false;
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    LimparPainelItem();
    AbrirPedido(m_pedido);
    EditCodPro->setFocus();
    return true;
}

bool TFormPVAprov::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    if (m_pedido <= 0 || m_editando) return false;
    // The marker is requested before anything changes in the window. When it is refused, the
    // second query is only there to name the user who holds it, and the order stays in display
    // mode.
    if (!MarcarEdicaoUsuario(true, QStringLiteral("pedido"), m_pedido, ParceiroUsuarioLogado)) {
        const int outro = UsuarioEditando(QStringLiteral("pedido"), m_pedido);
        MostrarMensagem(QStringLiteral("Este pedido não pode ser alterado pois já está sendo pelo usuário :")
                            + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"),
                        tmInformacao);
        return false;
    }
    m_editando = true;
    // Runs before the controls are opened, so the header alteration is already set up when the
    // user can type. Cancelar ends it with DesistirAlteracaoCabecalho.
    IniciarAlteracaoCabecalho();
    AtualizarControles();
    return true;
}

// Records the decision and ends the edit. False means nothing was concluded and the window is
// still as it was; closeEvent passes this method on as its way of saving, so the result has to be
// reliable.
bool TFormPVAprov::tbGravarClick()
{
    // a new order is recorded by who may insert, a decision on a stored one by who may alter
    if (!exigirDireito(m_novo ? TDireito::Incluir : TDireito::Alterar)) return false;
    if (!m_editando) return false;
    const int escolha = GrupoSituacao->checkedId();
    const auto decisao = static_cast<DecisaoAprovacao>(escolha < 0 ? 0 : escolha);
    ResultadoAprovacao r;
    try {
        // Handed to the recording functions so they can put questions to the user in the middle of
        // their checks without knowing the window. Only an explicit yes counts as agreement.
        const auto confirmar = [](const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; };
        r = m_novo ? GravarNovoPedidoAprovacao(EmpresaAtual, m_pedido, decisao, ParceiroUsuarioLogado, confirmar)
                   : GravarAprovacaoPedido(EmpresaAtual, m_pedido, decisao, ParceiroUsuarioLogado, confirmar);
    } catch (const Abortar &) {
        // The save was abandoned, so no message is shown; the edit goes on with the screen
        // untouched.
        return false;
    } catch (const Excecao &e) {
        // nothing was written: the order stays in edit as the supervisor left it
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Both flags fall before the reload. AbrirPedido then takes the decision from the recorded
    // status, shows the number of a new order, which it hides while inserting, and locks the
    // fields.
    m_editando = false;
    m_novo = false;
    AbrirPedido(m_pedido);
    for (const QString &m : r.mensagens) MostrarMensagem(m, tmInformacao);
    if (r.cortes.isEmpty()) {
        MostrarMensagem(QStringLiteral("Pedido gravado com sucesso."), tmInformacao);
    } else {
        // Filled only after AbrirPedido, which clears and hides this memo. The cuts take the place
        // of the success message.
        MemoCortes->setPlainText(r.cortes);
        MemoCortes->setVisible(true);
    }
    return true;
}

// Gives up the edit without asking; the callers put the question. A new order is already stored
// and has to be discarded, while a stored one gets its header alteration undone and its edit
// marker released.
void TFormPVAprov::Cancelar()
{
    if (!m_editando) return;
    if (m_novo) {
        // a new order given up leaves nothing behind
        try {
            DescartarNovoPedidoAprovacao(EmpresaAtual, m_pedido, ParceiroUsuarioLogado);
        } catch (const Excecao &e) {
            MostrarMensagem(e.mensagem(), tmAdvertencia);
        }
        // Done even when the discard failed and its message was shown, otherwise the window would
        // stay in an edit that cannot be left.
        m_novo = false;
        m_editando = false;
        AbrirPedido(0);
        return;
    }
    // The header is undone while the edit marker is still held, so another user cannot take the
    // order halfway through. The final reload shows what remains stored.
    DesistirAlteracaoCabecalho();
    MarcarEdicaoUsuario(false, QStringLiteral("pedido"), m_pedido, ParceiroUsuarioLogado);
    m_editando = false;
    AbrirPedido(m_pedido);
}

// Stores a new order at once and opens it for typing, so that items and header codes have an order
// number to refer to from the start. Giving it up therefore goes through Cancelar, which removes
// it.
bool TFormPVAprov::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return false;
    if (m_editando) return false;
    int pedido = 0;
    try {
        pedido = CriarNovoPedidoAprovacao(EmpresaAtual, ParceiroUsuarioLogado);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Set before AbrirPedido, which looks at both flags to keep the order number blank until the
    // order is recorded, and to open the customer and representative fields.
    m_novo = true;
    m_editando = true;
    m_pedido = 0;
    AbrirPedido(pedido);
    // Has to follow AbrirPedido, which marks the radio from the stored status; a new order starts
    // with approval marked instead.
    GrupoSituacao->button(int(DecisaoAprovacao::Aprovado))->setChecked(true);
    LabelPeso->clear();
    DBEdit1->setFocus(Qt::OtherFocusReason);
    return true;
}

void TFormPVAprov::sbCliClick()
{
    if (!m_editando) return;
    // The return value tells whether the customer registration was already open. Only then, and
    // only on a new order, is the customer cleared; a stored order keeps the one it has.
    const bool jaAberto = AbrirCadastroClientesPedido(QStringLiteral("venaprov"));
    // the customer is being registered there: the new order waits for him
    if (!jaAberto || !m_novo) return;
    LimparClienteNovoPedidoAprovacao(EmpresaAtual, m_pedido, ParceiroUsuarioLogado);
    // The customer was cleared in the stored order, so m_cab is read again before drawing.
    // Otherwise the item entry and the header would go on with the old customer.
    m_cab = CarregarCabecalhoAprovacao(m_pedido, EmpresaAtual);
    MostrarCabecalho();
}

QList<QWidget *> TFormPVAprov::PaineisCabecalho() const
{
    QList<QWidget *> paineis;
    // Before CriarCabecalho has run there is no layout, and an empty list makes
    // HabilitarPaineisCabecalho do nothing.
    if (!m_layoutCabecalho) return paineis;
    for (int i = 0; i < m_layoutCabecalho->count(); ++i) {
        // Nested layouts and spacers return a null widget here and are skipped. A container that
        // holds EditPedido is left out as well, since disabling it would disable the order number
        // inside it.
        QWidget *w = m_layoutCabecalho->itemAt(i)->widget();
        // the order number and the totals are no header codes
        if (!w || w == LabelTotais || w == EditPedido || w->isAncestorOf(EditPedido)) continue;
        paineis << w;
    }
    return paineis;
}

void TFormPVAprov::HabilitarPaineisCabecalho(bool habilitar)
{
    for (QWidget *w : PaineisCabecalho()) w->setEnabled(habilitar);
}

void TFormPVAprov::GroupBoxItensExit()
{
    if (!m_editando) return;
    LimparPainelItem();
    // Once the order has items its header rows are locked, as the items were priced for the codes
    // chosen there; without items they open again. temItens is current because AbrirPedido reloads
    // m_cab after an item is recorded or deleted.
    HabilitarPaineisCabecalho(!m_cab.temItens);
}

bool TFormPVAprov::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return false;
    if (m_pedido <= 0 || m_editando) return false;
    const int outro = UsuarioEditando(QStringLiteral("pedido"), m_pedido);
    // Only another user's marker blocks the exclusion. One left by the same user, for instance
    // from an interrupted edit, does not.
    if (outro > 0 && outro != ParceiroUsuarioLogado) {
        MostrarMensagem(QStringLiteral("Exclusão Rejeitada. Pedido está sendo manipulado pelo usuário :")
                            + ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), outro)) + QStringLiteral("!"),
                        tmInformacao);
        return false;
    }
    if (!ConfirmarExclusao(this, QStringLiteral("formpv"), {EmpresaAtual, m_pedido})) return false;
    // Reads the order again after the exclusion, so the window shows its new state, or goes blank
    // if the row can no longer be found.
    AbrirPedido(m_pedido);
    return true;
}

void TFormPVAprov::tbImprimirClick()
{
    if (m_pedido <= 0) {
        MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        return;
    }
    QString tipo;
    if (!EscolherTipoImpressora(tipo, this)) return;
    // Disabled until the printing ends, so that a second click cannot start another print
    // meanwhile. It is enabled again after the catch, which covers both success and a reported
    // failure.
    tbImprimir->setEnabled(false);
    try {
        if (tipo != QLatin1String("MATRICIAL")) {
            ImprimirPedidoRAV(m_pedido, EditPPDes->text());
        } else {
            const QString login = ValorTexto(SelecionarValor(QStringLiteral("select usulogin from usu where usufunparcod = :0"), ParceiroUsuarioLogado));
            const QVariant escolha = SelecionarImpressora(QString(), login.toUpper() + QStringLiteral(", prepare a impressora:"));
            // An invalid choice means no printer was selected; nothing is printed and no message
            // is given.
            if (escolha.isValid()) {
                MostrarAguarde(1);
                try {
                    ImprimirPedidoTexto(escolha.toList().value(0).toString(), m_pedido, EmpresaAtual, EditPPDes->text());
                } catch (...) {
                    // The waiting window is closed whatever was thrown, and the error is then
                    // passed on to the outer handler. Without this it would stay open behind the
                    // error message.
                    FecharAguarde();
                    throw;
                }
                FecharAguarde();
            }
        }
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
    tbImprimir->setEnabled(true);
}

// The one place that maps the editing state to the controls; it runs after each load and each
// change of m_editando. It looks at the state only, not at the user's rights, which the click
// methods check for themselves.
void TFormPVAprov::AtualizarControles()
{
    const bool temPedido = m_pedido > 0;
    RGSituacao->setEnabled(m_editando);
    tbNovo->setEnabled(!m_editando);
    tbAlterar->setEnabled(temPedido && !m_editando);
    tbGravar->setEnabled(m_editando);
    tbExcluir->setEnabled(temPedido && !m_editando);
    tbBuscar->setEnabled(!m_editando);
    tbImprimir->setEnabled(temPedido);
    EditPedido->setReadOnly(m_editando);
    for (QLineEdit *e : {DBEdit20, DBEdit2, DBEdit6, DBEdit7, DBEdit8, DBEditPedCli}) e->setReadOnly(!m_editando);
    for (QToolButton *b : {bbRCAAlt, sbCli, bbAval, bbTC, bbPP, bbOPNF}) b->setEnabled(m_editando);
    // the customer and the sales rep are chosen when the order is typed; an alteration keeps them
    for (QLineEdit *e : {DBEdit1, DBEdit4}) e->setReadOnly(!Inserindo());
    for (QToolButton *b : {bbRCA, bbCli}) b->setEnabled(Inserindo());
    DefinirUFManifesto(m_cab.vendaManifesto);
    AtualizarValoresCabecalho();
    GroupBoxItens->setEnabled(m_editando);
    // the header rows follow the editing state whenever it changes
    if (m_estadoPaineis != int(m_editando)) {
        // The rows are switched only when the editing state changes. This method also runs after
        // each recorded item, and enabling them every time would undo the lock that
        // GroupBoxItensExit sets on an order with items.
        m_estadoPaineis = int(m_editando);
        HabilitarPaineisCabecalho(m_editando);
    }
    EditDescontoPedido->setReadOnly(!m_editando);
    EditPercDescontoPedido->setReadOnly(!m_editando);
    // Outside an edit no product may stay loaded. During one the entry is left alone, because a
    // reload after a discount change must not erase what is being typed.
    if (!m_editando) LimparPainelItem();
}

void TFormPVAprov::keyPressEvent(QKeyEvent *e)
{
    // Down in the product code changes the search mode, the same as clicking the arrow button. The
    // event ends here and is not passed on to the base class.
    if (e->key() == Qt::Key_Down && EditCodPro->hasFocus()) {
        bbSetaClick();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        if (m_editando) {
            if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) Cancelar();
        } else {
            close();
        }
        return;
    }
    QWidget::keyPressEvent(e);
}

void TFormPVAprov::closeEvent(QCloseEvent *e)
{
    // an insertion or alteration pending: saved first, given up ("Não": the edit marker
    // cleared, a new order dropped) or kept on screen
    if (m_editando && !PodeFecharComEdicao([this] { return tbGravarClick(); }, [this] { Cancelar(); })) {
        // Refusing the event keeps the window open with the edit intact, whether the user chose to
        // stay or the save did not go through.
        e->ignore();
        return;
    }
    // An edit still open at this point is cancelled before the window goes, so that no marker or
    // half-typed new order stays behind. After a successful save m_editando is already false and
    // this is skipped.
    if (m_editando) Cancelar();
    QWidget::closeEvent(e);
}
