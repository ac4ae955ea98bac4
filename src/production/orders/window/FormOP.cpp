/*
 * Maintains production orders: the user opens or starts one, puts products with their raw
 * materials into it and saves, deletes or prints it. m_ed holds the order and the editing state,
 * and the grids are redrawn from it. A product goes through a fixed path: the code is resolved to
 * a product and packaging, checked against the items already in the order, loaded with stock and
 * materials into m_materias, and turned into an item when Enter is pressed in the quantity.
 * m_materias is thus a working copy, which reaches the order only through IncluirItem. Edits reach
 * the database through gravar, used by both the button and the closing question.
 */
#include "production/orders/window/FormOP.h"

#include "production/JanelasProducao.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/ConfirmacaoSaida.h"
#include "framework/forms/AberturaJanelas.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GradeAutoEdicao.h"
#include "framework/input/CompCtrl.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/search/RotinasCadastroPesquisa.h"
#include "framework/session/RegistroWindows.h"
#include "framework/session/Sessao.h"
#include "production/orders/ImpressoesProducao.h"
#include "production/orders/OrdemProducao.h"
#include "production/orders/PoliticaProducao.h"
#include "production/orders/window/FormOPIncluiMPReprocesso.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace jp = JanelasProducao;

namespace {

// Thousands separator and three fixed decimals, as used for the raw material quantities.
QString Q3OP(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.000"), d); }
// Trims the text and drops leading zeros but keeps the last character: "007" becomes "7", "000"
// becomes "0" and an empty text stays empty. It lets codes be compared however they were typed.
QString SemZerosOP(QString s)
{
    s = s.trimmed();
    while (s.size() > 1 && s.startsWith(u'0')) s.remove(0, 1);
    return s;
}

} // namespace

// The widgets must exist before the saved caption is applied and before atualizarEstado enables or
// disables them.
TFormOP::TFormOP(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormOP"));
    setWindowTitle(QStringLiteral("Manutenção de Ordens de Produção"));
    definirKeyPreview(true);
    criarTela();
    const QString legenda = LerRegistroUsuario(QStringLiteral("pv_bbpro_Caption"));
    // Only the three known captions are accepted. The caption doubles as the search mode, compared
    // as text in BuscarProdutoDigitado, so another stored value would leave the form in a mode no
    // test recognises.
    if (!legenda.isEmpty() && (legenda == QLatin1String("Pro.") || legenda == QLatin1String("Ref.") || legenda == QLatin1String("C.B.")))
        bbPro->setText(legenda);
    atualizarEstado();
}

// Remembers the search mode for the next opening. The button can still be read here, because Qt
// deletes child widgets later, in the base class destructor.
TFormOP::~TFormOP()
{
    if (bbPro) GravarRegistroUsuario(QStringLiteral("pv_bbpro_Caption"), bbPro->text());
}

// Builds the bar, the header, the two pages and the note, then connects the signals. The
// connections come last because the handlers use widgets from both pages.
void TFormOP::criarTela()
{
    auto *l = new QVBoxLayout(corpo());
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CriarBarraCadastro(this, {BotaoNovo, BotaoAlterar, BotaoGravar, BotaoExcluir, BotaoBuscar,
                                           {"tbImprimir", "&Imprimir", "Imprime a ordem de produção"}, SeparadorBarra, BotaoSair}));
    LigarBotoesBarra<TFormOP>(this, {{"tbNovo", &TFormOP::tbNovoClick},
                                     {"tbAlterar", &TFormOP::tbAlterarClick},
                                     {"tbGravar", &TFormOP::tbGravarClick},
                                     {"tbExcluir", &TFormOP::tbExcluirClick},
                                     {"tbBuscar", &TFormOP::tbBuscarClick},
                                     {"tbImprimir", &TFormOP::tbImprimirClick}});
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    for (const char *nome : {"tbImprimir", "tbBuscar"})
        if (QToolButton *b = BotaoBarra(this, QString::fromLatin1(nome))) declararSemGravacao(b);
    auto *titulo = new QLabel(QStringLiteral("MANUTENÇÃO DE ORDENS DE PRODUÇÃO [23.09.11.1]"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    titulo->setAlignment(Qt::AlignCenter);
    l->addWidget(titulo);

    auto *topo = new QHBoxLayout;
    PanelCodigo = new QLabel(corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    EditDtLanc = jp::Edit(corpo(), "EditDtLanc", true);
    EditFunc = jp::Edit(corpo(), "EditFunc", true);
    EditFuncDes = jp::Edit(corpo(), "EditFuncDes", true);
    topo->addWidget(PanelCodigo);
    topo->addWidget(new QLabel(QStringLiteral("Data de Lanc."), corpo()));
    topo->addWidget(EditDtLanc);
    topo->addWidget(new QLabel(QStringLiteral("Funcinário"), corpo()));
    topo->addWidget(EditFunc);
    topo->addWidget(EditFuncDes, 1);
    l->addLayout(topo);

    PageControl = new QTabWidget(corpo());
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto *tab1 = new QWidget(PageControl);
    auto *g = new QGridLayout(tab1);
    bbPro = new QToolButton(tab1);
    bbPro->setObjectName(QStringLiteral("bbPro"));
    bbPro->setText(QStringLiteral("Pro."));
    bbseta = new QToolButton(tab1);
    bbseta->setObjectName(QStringLiteral("bbseta"));
    bbseta->setArrowType(Qt::RightArrow);
    Editcodpro = jp::Edit(tab1, "Editcodpro");
    EditEmbCod = jp::Edit(tab1, "EditEmbCod", true);
    // Never shown: it carries the code of the chosen packaging from the search to CarregarProduto.
    EditEmbCod->hide();
    EditRef = jp::Edit(tab1, "EditRef", true);
    EditDes = jp::Edit(tab1, "EditDes", true);
    EditEmbDes = jp::Edit(tab1, "EditEmbDes", true);
    EditEstoque = jp::Edit(tab1, "EditEstoque", true);
    EditReservada = jp::Edit(tab1, "EditReservada", true);
    EditBloqueada = jp::Edit(tab1, "EditBloqueada", true);
    EditDisponivel = jp::Edit(tab1, "EditDisponivel", true);
    EditQtdeAcab = jp::Edit(tab1, "EditQtdeAcab", true);
    EditQtde = jp::Edit(tab1, "EditQtde");
    EditQtdeAte = jp::Edit(tab1, "EditQtdeAte", true);
    EditQtdeAte->hide();
    bbReprocesso = new QPushButton(QStringLiteral("Reprocesso"), tab1);
    bbReprocesso->setObjectName(QStringLiteral("bbReprocesso"));
    declararSemGravacao(bbReprocesso);
    g->addWidget(new QLabel(QStringLiteral("Produto"), tab1), 0, 0);
    g->addWidget(bbPro, 1, 0);
    g->addWidget(bbseta, 1, 1);
    g->addWidget(Editcodpro, 1, 2);
    g->addWidget(EditDes, 1, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Embalagem"), tab1), 0, 6);
    g->addWidget(EditEmbDes, 1, 6);
    g->addWidget(new QLabel(QStringLiteral("Referência"), tab1), 0, 7);
    g->addWidget(EditRef, 1, 7);
    // Label and field pairs laid out side by side, with the label in row 2 and the field in row 3
    // of the same column.
    const QList<QPair<QString, QLineEdit *>> estoque = {{QStringLiteral("Estoque"), EditEstoque},         {QStringLiteral("Reservada"), EditReservada},
                                                        {QStringLiteral("Bloqueada"), EditBloqueada},     {QStringLiteral("Disponível"), EditDisponivel},
                                                        {QStringLiteral("Qtde. Produto Acabado"), EditQtdeAcab}, {QStringLiteral("Quantidade"), EditQtde}};
    for (int k = 0; k < estoque.size(); ++k) {
        g->addWidget(new QLabel(estoque[k].first, tab1), 2, k);
        g->addWidget(estoque[k].second, 3, k);
    }
    g->addWidget(bbReprocesso, 3, 6);
    g->addWidget(new QLabel(QStringLiteral("Matéria Prima deste Produto"), tab1), 4, 0, 1, 3);
    GridProMP = jp::Grade(tab1, "GridProMP", {QStringLiteral("Produto"), QStringLiteral("Referência"), QStringLiteral("Qtde.Mat.Prima"),
                                          QStringLiteral("Qtde.Disp"), QStringLiteral("Qtde.Final")});
    g->addWidget(GridProMP, 5, 0, 1, 8);
    PageControl->addTab(tab1, QStringLiteral("Incluir Ítens"));
    auto *tab2 = new QWidget(PageControl);
    auto *v2 = new QVBoxLayout(tab2);
    v2->addWidget(new QLabel(QStringLiteral("Itens"), tab2));
    GridItens = jp::Grade(tab2, "GridItens", {QStringLiteral("Código"), QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Referência"),
                                          QStringLiteral("Qtde")});
    v2->addWidget(GridItens, 1);
    v2->addWidget(new QLabel(QStringLiteral("Composição"), tab2));
    GridComposicao = jp::Grade(tab2, "GridComposicao", {QStringLiteral("Produto"), QStringLiteral("Embalagem"), QStringLiteral("Referência"),
                                                    QStringLiteral("Qtde.Mat.Prima"), QStringLiteral("Qtde.Disp"), QStringLiteral("Qtde.Final")});
    v2->addWidget(GridComposicao, 1);
    PageControl->addTab(tab2, QStringLiteral("Itens da Ordem de Produção"));
    l->addWidget(PageControl, 1);
    l->addWidget(new QLabel(QStringLiteral("Observação"), corpo()));
    MemoObs = new QPlainTextEdit(corpo());
    MemoObs->setObjectName(QStringLiteral("MemoObs"));
    MemoObs->setMaximumHeight(70);
    InstalarRotinaTecla(MemoObs, [](QChar &t) {
        NormalizarTecla(t);
        t = t.toUpper();
    });
    l->addWidget(MemoObs);
    auto *status = new QLabel(corpo());
    status->setObjectName(QStringLiteral("StatusBar"));
    l->addWidget(status);

    connect(bbseta, &QToolButton::clicked, this, &TFormOP::bbSetaClick);
    connect(bbPro, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { escolherDaLista(); }); });
    // A space opens the product list and is swallowed by setting the key to a null character. In
    // "Pro." mode only digits pass, besides backspace and Enter; references and bar codes may hold
    // letters, so the other modes let them through.
    InstalarRotinaTecla(Editcodpro, [this](QChar &t) {
        if (t == u' ') {
            t = QChar();
            ExecutarTratandoExcecao([this] { escolherDaLista(); });
            return;
        }
        if (bbPro->text() == QLatin1String("Pro.") && !t.isDigit() && t != u'\b' && t != u'\r' && t != u'\n') t = QChar();
    });
    // textEdited fires for typing but not for setText. The old description thus disappears as soon
    // as the user changes the code, while a code filled in by a search keeps its own.
    connect(Editcodpro, &QLineEdit::textEdited, this, [this] {
        for (QLineEdit *e : {EditRef, EditDes, EditEmbCod, EditEmbDes}) e->clear();
    });
    // Runs on Enter and on loss of focus, so the same code can arrive more than once. The search
    // is skipped when the code is the last one handled and its description is still shown. A code
    // retyped to the same value is searched again, since typing has cleared the description.
    connect(Editcodpro, &QLineEdit::editingFinished, this, [this] {
        // Opening a search window takes the focus from this field and would start a second search;
        // m_pesquisando stops that.
        if (!m_ed.editando || m_pesquisando) return;
        const QString codigo = SemZerosOP(Editcodpro->text());
        if (codigo == m_codigoAoEntrar && !EditDes->text().isEmpty()) return;
        m_codigoAoEntrar = codigo;
        ExecutarTratandoExcecao([this] { BuscarProdutoDigitado(); });
    });
    DeclararEnterProprio(EditQtde);
    // Enter adds the item and is then consumed. Apart from that, digits, the decimal comma and
    // backspace are accepted, so a typed point is dropped.
    InstalarRotinaTecla(EditQtde, [this](QChar &t) {
        if (t == u'\r' || t == u'\n') {
            t = QChar();
            ExecutarTratandoExcecao([this] { IncluirItem(); });
            return;
        }
        if (!t.isDigit() && t != u',' && t != u'\b') t = QChar();
    });
    // textChanged also fires for setText, so the final quantities follow when the quantity of an
    // existing item is filled in by VerificarItemExistente.
    connect(EditQtde, &QLineEdit::textChanged, this, [this] { RecalcularQtdeFinal(); });
    connect(bbReprocesso, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { IncluirReprocesso(); }); });
    connect(GridProMP, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // Only materials marked "N", those added by IncluirReprocesso, can be changed or removed
        // here. Those of the product's own composition are left alone. The row is checked against
        // m_materias because it is used as an index into it.
        if (!m_ed.editando || linha < 0 || linha >= m_materias.size() || m_materias[linha].composicao != QLatin1String("N")) return;
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) ExecutarTratandoExcecao([this, linha] { IncluirReprocesso(linha); });
        else if (r == QLatin1String("mrExcluir")) {
            // Changes the working list only; the item in the order follows when it is included
            // again.
            m_materias.removeAt(linha);
            mostrarMateriais();
        }
    });
    connect(GridItens, &QTableWidget::currentCellChanged, this, [this] { mostrarComposicao(); });
    // Brings an item back for editing by searching its code as if typed. VerificarItemExistente
    // then finds it in the order and asks whether to change or remove it.
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        if (!m_ed.editando || linha < 0 || linha >= m_ed.ordem.itens.size()) return;
        PageControl->setCurrentIndex(0);
        // The text set next is a product code, so the mode must be "Pro."; otherwise it would be
        // looked up as a reference or a bar code.
        bbPro->setText(QStringLiteral("Pro."));
        Editcodpro->setText(QString::number(m_ed.ordem.itens[linha].procod));
        EditEmbCod->clear();
        // Marks the code as handled, so that leaving the field does not repeat the search.
        m_codigoAoEntrar = Editcodpro->text();
        ExecutarTratandoExcecao([this] { BuscarProdutoDigitado(); });
    });
}

// Steps through the search modes in a circle: "Pro.", "Ref.", "C.B." and back to "Pro.".
void TFormOP::bbSetaClick()
{
    const QString t = bbPro->text();
    bbPro->setText(t == QLatin1String("Pro.") ? QStringLiteral("Ref.") : t == QLatin1String("Ref.") ? QStringLiteral("C.B.") : QStringLiteral("Pro."));
}

// Derives the enabled buttons and fields from the editing flag, the order shown and the user's
// rights. It must run after any change to these; mostrarOrdem ends with it.
void TFormOP::atualizarEstado()
{
    const bool edita = m_ed.editando;
    // A new order has no code until it is saved, so a positive opcod means one that exists in the
    // database.
    const bool mostrada = m_ed.ordem.opcod > 0;
    const auto habilitar = [this](const char *b, bool h) {
        // A button that the bar does not have is skipped.
        if (QToolButton *t = BotaoBarra(this, QString::fromLatin1(b))) t->setEnabled(h);
    };
    habilitar("tbNovo", !edita && permiteAcao(TDireito::Incluir));
    habilitar("tbAlterar", !edita && mostrada && permiteAcao(TDireito::Alterar));
    habilitar("tbGravar", edita);
    habilitar("tbExcluir", !edita && mostrada && permiteAcao(TDireito::Excluir));
    habilitar("tbBuscar", !edita);
    habilitar("tbImprimir", !edita && mostrada);
    MemoObs->setReadOnly(!edita);
    for (QWidget *w : QList<QWidget *>{bbPro, bbseta, Editcodpro, EditQtde, bbReprocesso}) w->setEnabled(edita);
    for (QLineEdit *e : {EditRef, EditDes, EditEmbDes, EditEstoque, EditReservada, EditBloqueada, EditDisponivel, EditQtdeAcab})
        e->setStyleSheet(edita ? QStringLiteral("background-color: %1").arg(CorInfoBk.name()) : QString());
}

// Replaces the order on the screen with a stored one, or with an empty one when the code is not
// positive. The order is read first: if that throws, the form keeps what it was showing.
void TFormOP::CarregarOrdem(int opcod)
{
    m_ed.ordem = opcod > 0 ? TDMOP::Abrir(opcod, EmpresaAtual) : TOrdemProducao();
    m_ed.editando = m_ed.nova = false;
    // Consumption and earlier data of a previous edit belong to another order and must not carry
    // over.
    m_ed.consumo.Limpar();
    m_ed.anteriores.clear();
    LimparProduto();
    mostrarOrdem();
}

// Redraws header, items, composition and buttons from m_ed.ordem, and is called after each step
// that changes the order.
void TFormOP::mostrarOrdem()
{
    const TOrdemProducao &o = m_ed.ordem;
    PanelCodigo->setText(o.opcod > 0 ? QStringLiteral(" Código => ") + QString::number(o.opcod) : QString());
    EditDtLanc->setText(o.opcadhorario.isValid() ? o.opcadhorario.toString(QStringLiteral("dd/MM/yyyy hh:mm")) : QString());
    EditFunc->setText(o.opcadusuparcod > 0 ? QString::number(o.opcadusuparcod) : QString());
    EditFuncDes->setText(o.funcionario);
    if (!m_ed.editando || MemoObs->toPlainText() != o.opobs) MemoObs->setPlainText(o.opobs);
    GridItens->setRowCount(int(o.itens.size()));
    for (int r = 0; r < o.itens.size(); ++r) {
        const TItemOP &i = o.itens[r];
        // The last argument is the index of the first quantity column: 4 here, 3 in the
        // composition grid and 2 in the materials grid.
        jp::Celulas(GridItens, r, {QString::number(i.procod), i.prodes, i.uvedes, i.proref, FormatarNumero(QStringLiteral("#,##0.###"), i.qtde)}, 4);
    }
    if (auto *s = findChild<QLabel *>(QStringLiteral("StatusBar"))) s->setText(QStringLiteral("Qtde de Ítens: ") + QString::number(o.itens.size()));
    // Selects the first item only when none is current, so a redraw does not move the user's
    // selection.
    if (!o.itens.isEmpty() && GridItens->currentRow() < 0) GridItens->setCurrentCell(0, 0);
    // Called directly because the current row may stay the same while the item in it has changed,
    // and then no signal fires.
    mostrarComposicao();
    atualizarEstado();
}

// Shows the materials of the current item as kept in the order. Without a valid row the grid is
// emptied, which also covers an order with no items.
void TFormOP::mostrarComposicao()
{
    const int linha = GridItens->currentRow();
    if (linha < 0 || linha >= m_ed.ordem.itens.size()) {
        GridComposicao->setRowCount(0);
        return;
    }
    const TItemOP &i = m_ed.ordem.itens[linha];
    GridComposicao->setRowCount(int(i.materias.size()));
    for (int r = 0; r < i.materias.size(); ++r) {
        const TMaterialOP &m = i.materias[r];
        // The final quantity is not stored but worked out from the finished product quantity, the
        // item quantity and the material quantity. The availability is the one kept with the
        // material, whereas mostrarMateriais asks m_ed for it.
        jp::Celulas(GridComposicao, r,
                {m.prodes, m.uvedes, m.proref, Q3OP(m.qtde), Q3OP(m.estdisp), Q3OP(TPoliticaProducao(i.proacabqtde, i.qtde, m.qtde).CalcularQuantidadeFinal())},
                3);
    }
}

// Redraws the working materials from what is in the fields now, so each change of the quantity
// gives new final quantities. It does not alter m_materias.
void TFormOP::mostrarMateriais()
{
    const int produto = Editcodpro->text().trimmed().toInt();
    const Decimal qtde = jp::ValorDigitado(EditQtde->text());
    const Decimal acab = jp::ValorDigitado(EditQtdeAcab->text());
    GridProMP->setRowCount(int(m_materias.size()));
    for (int r = 0; r < m_materias.size(); ++r) {
        const TMaterialOP &m = m_materias[r];
        jp::Celulas(GridProMP, r,
                {m.prodes, m.proref, Q3OP(m.qtde), Q3OP(m_ed.QtdeDisponivel(produto, m)), Q3OP(TPoliticaProducao(acab, qtde, m.qtde).CalcularQuantidadeFinal())},
                2);
        // Dark blue tells the added materials from those of the composition. The loop covers the
        // five columns of this grid, whose cells were created just above.
        if (m.composicao == QLatin1String("N"))
            for (int c = 0; c < 5; ++c) GridProMP->item(r, c)->setForeground(QColor(Qt::darkBlue));
    }
}

void TFormOP::RecalcularQtdeFinal() { mostrarMateriais(); }

// Ends the work on one product: fields, working materials and remembered code. The order itself is
// not touched.
void TFormOP::LimparProduto()
{
    for (QLineEdit *e : {Editcodpro, EditEmbCod, EditRef, EditDes, EditEmbDes, EditEstoque, EditReservada, EditBloqueada, EditDisponivel, EditQtdeAcab,
                         EditQtde, EditQtdeAte})
        e->clear();
    m_materias.clear();
    m_codigoAoEntrar.clear();
    // Needed after the list is emptied: clearing EditQtde above fires textChanged, which may have
    // just redrawn the grid from the old materials.
    GridProMP->setRowCount(0);
}

// Lets the user pick a product by description. The list holds products with stock in the current
// company, a packaging with uvedispentr 'S' and at least one row in promp. A product with several
// such packagings appears once for each.
void TFormOP::escolherDaLista()
{
    if (!m_ed.editando) return;
    const QString disp = QStringLiteral("((estqtde - estqtderes - estqtdebloq - estqtdepend - estqtdediverg)) ");
    const QString sql = QStringLiteral("select distinct procod as Código, uvecod as EmbCod, cast(proref as varchar(20)) as Referencia, prodes as Descrição, "
                                       "uvedes as Embalagem, estqtde as Qtde,estqtderes as Qtde_res,estqtdebloq as Qtde_bloq, estqtdediverg as Qtde_diverg, ")
                        + disp
                        + QStringLiteral(" as Estoque from pro join est on estprocod = procod and estempparcod = ") + QString::number(EmpresaAtual)
                        + QStringLiteral(" join uve on uveprocod = procod and uvedispentr = 'S' join marcas on marcascod = promarcascod "
                                         "where PRODES like :0 and exists (select 1 from promp where prompprocod = procod) order by Descrição");
    // Temporary fields, in the order of the first five columns of the select. If the user gives
    // up, the fields of the form remain as they were.
    QLineEdit codigo, emb, ref, des, embdes;
    m_pesquisando = true;
    const bool escolhido = PesquisarCodigoSemFonte({&codigo, &emb, &ref, &des, &embdes}, {}, sql, false);
    m_pesquisando = false;
    if (!escolhido || codigo.text().toInt() <= 0) return;
    Editcodpro->setText(codigo.text());
    EditEmbCod->setText(emb.text());
    EditRef->setText(ref.text());
    EditDes->setText(des.text());
    EditEmbDes->setText(embdes.text());
    // Keeps editingFinished from searching again for the code just chosen.
    m_codigoAoEntrar = codigo.text();
    VerificarItemExistente();
}

// Resolves the typed text to one product and one packaging, then hands over to
// VerificarItemExistente. An unknown code opens the list instead of giving an error, and an empty
// one just clears the description fields.
void TFormOP::BuscarProdutoDigitado()
{
    if (m_pesquisando) return;
    const QString codigo = Editcodpro->text().trimmed();
    if (codigo.isEmpty()) {
        for (QLineEdit *e : {EditEmbCod, EditRef, EditDes, EditEmbDes}) e->clear();
        return;
    }
    const QString modo = bbPro->text();
    // The product code is the default condition; the two tests after it replace it in the other
    // modes. The typed text is bound as a parameter in all three.
    QString condicao = QStringLiteral(" p.procod = cast(:1 as integer)");
    if (modo == QLatin1String("Ref.")) condicao = QStringLiteral(" p.proref = Cast(:1 as VarChar(254)) ");
    if (modo == QLatin1String("C.B.")) condicao = QStringLiteral("u.uvecodbar = Cast(:1 as VarChar(254)) ");
    // toInt gives 0 for text that is not a number and also for one too large for an int, so
    // 99999999999 opens the list instead of reaching the integer cast in the query.
    if (modo == QLatin1String("Pro.") && codigo.toInt() <= 0) {
        for (QLineEdit *e : {EditEmbCod, EditRef, EditDes, EditEmbDes}) e->clear();
        escolherDaLista();
        return;
    }
    // the packagings of the product the code finds: its first and how many are for sale
    auto q = AbrirConsulta(QStringLiteral("select p.prodes, min(u.uvecod) as uvecod, min(u.uvedes) as uvedes, "
                                          "count(distinct case when u.uvedispven = 'S' then u.uvecod end) as qtde, p.procod, p.proref "
                                          "from pro p join marcas on marcascod = p.promarcascod "
                                          "join est on estprocod = p.procod and estempparcod = :0 "
                                          "join uve u on u.uveprocod = p.procod and u.uvedispentr = 'S' "
                                          "where ")
                               + condicao
                               + QStringLiteral(" and exists (select 1 from promp where prompprocod = p.procod) "
                                                "group by p.procod, p.prodes, p.proref order by p.procod limit 1"),
                           {EmpresaAtual, codigo});
    // Nothing found can also mean that the product exists but has no stock row in this company, no
    // packaging with uvedispentr 'S' or no row in promp.
    if (q->eof()) {
        escolherDaLista();
        return;
    }
    // A reference or bar code is replaced by the product code, which the following steps read from
    // this field. If several products share a reference, the query has taken the lowest code.
    Editcodpro->setText(QString::number(q->inteiro(QStringLiteral("procod"))));
    m_codigoAoEntrar = Editcodpro->text();
    EditRef->setText(q->texto(QStringLiteral("proref")).trimmed());
    EditDes->setText(q->texto(QStringLiteral("prodes")));
    // The packaging is settled without asking when just one is for sale, or when a bar code was
    // read, because that already names it. With none or several for sale the user chooses.
    if (q->inteiro(QStringLiteral("qtde")) == 1 || modo == QLatin1String("C.B.")) {
        if (modo == QLatin1String("C.B.")) {
            auto b = AbrirConsulta(QStringLiteral("select uvecod, uvedes from uve where uveprocod = :0 and uvecodbar = Cast(:1 as VarChar(254)) limit 1"),
                                   {q->inteiro(QStringLiteral("procod")), codigo});
            EditEmbCod->setText(b->eof() ? QString() : QString::number(b->inteiro(QStringLiteral("uvecod"))));
            EditEmbDes->setText(b->eof() ? QString() : b->texto(QStringLiteral("uvedes")));
        } else {
            // Packagings for sale sort first, then the lowest code. As exactly one is for sale in
            // this branch, that is the one taken.
            auto b = AbrirConsulta(QStringLiteral("select uvecod, uvedes from uve where uveprocod = :0 and uvedispentr = 'S' "
                                                  "order by (uvedispven = 'S') desc, uvecod limit 1"),
                                   q->inteiro(QStringLiteral("procod")));
            EditEmbCod->setText(QString::number(b->inteiro(QStringLiteral("uvecod"))));
            EditEmbDes->setText(b->texto(QStringLiteral("uvedes")));
        }
    } else {
        // Only the first two columns, product and packaging code, are wanted. The name is read
        // afterwards by the packaging code.
        QLineEdit cod, emb;
        const QString sql = QStringLiteral("select procod as Código, uvecod as EmbCod, cast(proref as varchar(20)) as Referencia, prodes as Descrição, "
                                           "uvedes as Embalagem, uveun as UN, uvemult as Mult, uvecodbar as Código_Barras "
                                           "from pro join uve on uveprocod = procod and uvedispentr = 'S' "
                                           "join est on estprocod = procod and estempparcod = ")
                            + QString::number(EmpresaAtual) + QStringLiteral(" where procod = ") + QString::number(q->inteiro(QStringLiteral("procod")))
                            + QStringLiteral(" and uvedes like :0 order by Descrição");
        m_pesquisando = true;
        const bool escolhido = PesquisarCodigoSemFonte({&cod, &emb}, {}, sql, false);
        m_pesquisando = false;
        // Giving up ends here: code and description stay visible, but stock and materials are not
        // loaded.
        if (!escolhido && emb.text().isEmpty()) return;
        EditEmbCod->setText(emb.text());
        EditEmbDes->setText(ValorTexto(SelecionarValor(QStringLiteral("select uvedes from uve where uvecod = :0"), emb.text().toInt())));
    }
    VerificarItemExistente();
}

// Keeps one item per product. A product not yet in the order goes straight on to loading; for one
// already there the user decides. Changing it fills in its quantities and goes on, removing it or
// giving up clears the product fields and stops.
void TFormOP::VerificarItemExistente()
{
    const int produto = Editcodpro->text().trimmed().toInt();
    const int k = m_ed.ordem.IndiceItem(produto);
    if (k >= 0) {
        PageControl->setCurrentIndex(0);
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            // Set before CarregarProduto, so the materials drawn there already use the quantity of
            // the item.
            EditQtde->setText(FormatarNumero(QStringLiteral("#0.###"), m_ed.ordem.itens[k].qtde));
            EditQtdeAte->setText(FormatarNumero(QStringLiteral("#0.###"), m_ed.ordem.itens[k].qtdeate));
        } else {
            if (r == QLatin1String("mrExcluir")) {
                // A refusal comes back as text, with empty meaning removed. The order is redrawn
                // in both cases.
                const QString recusa = m_ed.ExcluirItem(produto);
                if (!recusa.isEmpty()) MostrarMensagem(recusa, tmAdvertencia);
                mostrarOrdem();
            }
            LimparProduto();
            return;
        }
    }
    CarregarProduto();
}

// Loads stock figures and materials for the chosen product and leaves the cursor in the quantity.
// Without a product code and a packaging there is nothing to load.
void TFormOP::CarregarProduto()
{
    const int produto = Editcodpro->text().trimmed().toInt();
    if (produto <= 0 && EditEmbCod->text().trimmed().isEmpty()) return;
    const TEstoqueProdutoOP e = TDMOP::EstoqueProduto(produto, EditEmbCod->text().toInt(), EmpresaAtual);
    EditEstoque->setText(FormatarNumero(QStringLiteral("#0"), e.estoque));
    EditReservada->setText(FormatarNumero(QStringLiteral("#0"), e.reservada));
    EditBloqueada->setText(FormatarNumero(QStringLiteral("#0"), e.bloqueada));
    EditDisponivel->setText(FormatarNumero(QStringLiteral("#0"), e.disponivel));
    // A product without a positive finished quantity is treated as 1, and this value goes into the
    // calculation of the final quantities.
    EditQtdeAcab->setText(e.proacabqtde > Decimal(0) ? FormatarNumero(QStringLiteral("#0"), e.proacabqtde) : QStringLiteral("1"));
    m_materias = TDMOP::MateriasProduto(produto, EmpresaAtual);
    // The materials of the composition come first, followed by the reprocess ones that m_ed
    // returns for this product, given the list loaded above.
    m_materias += m_ed.MateriasReprocesso(produto, m_materias);
    mostrarMateriais();
    EditQtde->setFocus();
}

// Validates the fields and working materials, then stores them in the order as one item. On
// refusal nothing is stored, and the focus goes to the field that m_ed reports through campo.
void TFormOP::IncluirItem()
{
    if (!m_ed.editando) return;
    QString campo;
    const int produto = Editcodpro->text().trimmed().toInt();
    const QString recusa = m_ed.ValidarItem(produto, jp::ValorDigitado(EditQtdeAcab->text()), EditQtde->text(), m_materias, &campo);
    if (!recusa.isEmpty()) {
        MostrarMensagem(recusa, tmAdvertencia);
        (campo == QLatin1String("produto") ? Editcodpro : EditQtde)->setFocus();
        mostrarMateriais();
        return;
    }
    TItemOP item;
    item.procod = produto;
    item.prodes = EditDes->text();
    item.proref = EditRef->text();
    // The packaging name stored with the item is that of the product's type 'P' packaging, not the
    // one chosen in the search.
    item.uvedes = ValorTexto(SelecionarValor(QStringLiteral("select uvedes from uve where uveprocod = :0 and uvetipo = 'P' limit 1"), produto));
    item.proacabqtde = jp::ValorDigitado(EditQtdeAcab->text());
    item.qtde = jp::ValorDigitado(EditQtde->text());
    // The materials must be copied into the item before LimparProduto, which empties the working
    // list.
    item.materias = m_materias;
    m_ed.GravarItem(item);
    LimparProduto();
    PageControl->setCurrentIndex(1);
    mostrarOrdem();
    // Selects the item just stored, which also shows its composition. produto was read at the
    // start, since the code field is empty by now.
    GridItens->setCurrentCell(m_ed.ordem.IndiceItem(produto), 0);
}

// Opens the dialog for an extra material. A valid row number fills it with that material for
// changing; any other value, such as a negative one, starts it blank.
void TFormOP::IncluirReprocesso(int linhaPreset)
{
    if (!m_ed.editando) return;
    // Collects the codes marked "S", the product's own composition, so the dialog knows them.
    QSet<int> composicao;
    for (const TMaterialOP &m : m_materias)
        if (m.composicao == QLatin1String("S")) composicao.insert(m.procod);
    TFormOPIncluiMPReprocesso dialogo(composicao, this);
    if (linhaPreset >= 0 && linhaPreset < m_materias.size())
        dialogo.Preencher(m_materias[linhaPreset].procod, FormatarNumero(QStringLiteral("#0.######"), m_materias[linhaPreset].qtde));
    // Accepting the dialog is not enough; its own ok() must also be true.
    if (dialogo.exec() != QDialog::Accepted || !dialogo.ok()) return;
    TMaterialOP m;
    m.procod = dialogo.EditCod->text().trimmed().toInt();
    m.prodes = dialogo.EditDes->text();
    m.proref = dialogo.EditRef->text();
    m.uvedes = dialogo.EditEmb->text();
    m.estdisp = jp::ValorDigitado(dialogo.EditQtdeDisp->text());
    m.qtde = jp::ValorDigitado(dialogo.EditQtdeEquiv->text());
    m.custoCompraUnit = jp::ValorDigitado(dialogo.EditCusto->text());
    // "N" marks a material outside the composition. The blue colour and the double click in
    // GridProMP depend on it.
    m.composicao = QStringLiteral("N");
    PreencherMateriaPrima(m);
}

// Keeps one row per material code: an existing one is replaced as a whole, quantity included, not
// added to. For example, 5 entered over 3 leaves 5. A new code goes to the end.
void TFormOP::PreencherMateriaPrima(const TMaterialOP &m)
{
    bool trocou = false;
    for (TMaterialOP &x : m_materias)
        if (x.procod == m.procod) {
            x = m;
            trocou = true;
        }
    if (!trocou) m_materias << m;
    mostrarMateriais();
    EditQtde->setFocus();
}

// Starts an empty order. The right is checked first, and during an edit the call does nothing, so
// the order in progress is not lost.
void TFormOP::tbNovoClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_ed.editando) return;
    ExecutarTratandoExcecao([this] {
        m_ed.Novo(EmpresaAtual);
        LimparProduto();
        MemoObs->clear();
        mostrarOrdem();
        PageControl->setCurrentIndex(0);
        Editcodpro->setFocus();
    });
}

// Puts the order shown into editing. A refusal arrives as an exception and is shown as a warning,
// with the form left as it was.
void TFormOP::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_ed.editando || m_ed.ordem.opcod <= 0) return;
    try {
        m_ed.Alterar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    mostrarOrdem();
    PageControl->setCurrentIndex(0);
    Editcodpro->setFocus();
}

// Saves and tells whether it worked; FormClose needs the answer to know if it may close. An order
// without items is refused before the database is involved.
bool TFormOP::gravar()
{
    if (m_ed.ordem.itens.isEmpty()) {
        MostrarMensagem(kMensagemOrdemSemItem, tmInformacao);
        return false;
    }
    // The note lives in the text box during the edit and is copied into the order just before
    // saving.
    m_ed.ordem.opobs = MemoObs->toPlainText();
    try {
        m_ed.Gravar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    // Reached only after a successful save. After a failure the product being typed stays in the
    // fields.
    LimparProduto();
    mostrarOrdem();
    return true;
}

// The right needed depends on the order: include for a new one, change for an existing one.
void TFormOP::tbGravarClick()
{
    if (!exigirDireito(m_ed.nova ? TDireito::Incluir : TDireito::Alterar)) return;
    if (!m_ed.editando) return;
    gravar();
}

// Deletes the order shown, outside of editing and after confirmation.
void TFormOP::tbExcluirClick()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    if (m_ed.editando || m_ed.ordem.opcod <= 0) return;
    // The status is asked from the database at this moment, since another user may have changed
    // the order since it was opened here.
    const QString sta = TDMOP::Status(m_ed.ordem.opcod, EmpresaAtual);
    if (sta == QLatin1String("PD")) {
        MostrarMensagem(kOrdemProduzidaNaoExclui, tmAdvertencia);
        return;
    }
    if (sta == QLatin1String("EX")) {
        MostrarMensagem(kOrdemExcluidaNaoExclui, tmAdvertencia);
        return;
    }
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir essa Ordem de Produção?"), tmConfirmacao) != mrYes) return;
    try {
        TDMOP::Excluir(m_ed.ordem.opcod, EmpresaAtual);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    MostrarMensagem(QStringLiteral("Ordem de produção excluída com sucesso!"), tmInformacao);
}

// Opens an order picked from a list limited to status 'AA' or 'SP' in the current company and to
// 200 rows. The left join keeps orders whose user has no record in par.
void TFormOP::tbBuscarClick()
{
    if (m_ed.editando) return;
    ExecutarTratandoExcecao([this] {
        QLineEdit codigo;
        const QString sql = QStringLiteral("select opcod,opempparcod,pardes as usuario, opcadhorario as DtLanc,opsta as status from op "
                                           "left join par on (opcadusuparcod = parcod) where cast(opcod as varchar(254)) like :0 "
                                           "and opsta in ('AA','SP') and opempparcod=")
                            + QString::number(EmpresaAtual) + QStringLiteral(" order by opcod  limit 200");
        // Statuses and colours are paired by position: 'AA' is bright red and 'SP' dark red.
        if (PesquisarCodigoCores({&codigo}, {}, sql, QStringLiteral("status"), {QStringLiteral("AA"), QStringLiteral("SP")},
                                 {QColor(Qt::red), QColor(0x80, 0, 0)}, false)
            && codigo.text().toInt() > 0)
            CarregarOrdem(codigo.text().toInt());
    });
}

// Prints the order shown; one already in status 'SP' is printed again only if the user confirms.
void TFormOP::tbImprimirClick()
{
    if (m_ed.editando || m_ed.ordem.opcod <= 0) return;
    ExecutarTratandoExcecao([this] {
        const int opcod = m_ed.ordem.opcod;
        if (TDMOP::Status(opcod, EmpresaAtual) == QLatin1String("SP")
            && MostrarMensagem(QStringLiteral("Essa ordem de produção já foi impressa.\nDeseja imprimir novamente?"), tmConfirmacao) != mrYes)
            return;
        AbrirGerenciadorImpressao(kChaveOrdemProducao, ParametroURL(QStringLiteral("P_OPCOD"), QString::number(opcod))
                                                           + ParametroURL(QStringLiteral("P_EMP"), QString::number(EmpresaAtual)));
        // Marked after the print manager call, so an exception while opening it leaves the status
        // unchanged.
        TDMOP::MarcarImpressa(opcod, EmpresaAtual);
    });
}

// Gives up the edit: m_ed cancels first, and the redraw then shows the order it is left with.
// Shared by the Esc key and the closing question.
void TFormOP::desistir()
{
    m_ed.Cancelar();
    LimparProduto();
    mostrarOrdem();
}

void TFormOP::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    atualizarEstado();
}

// Esc during an edit abandons it, and the key goes no further. Other keys follow the normal
// handling of the base form.
void TFormOP::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (EscDesisteDaEdicao(tecla, m_ed.editando, [this] { desistir(); })) return;
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// The quantity and the note handle their own characters, Enter included, so the form's general key
// handling is skipped while either has the focus.
void TFormOP::FormKeyPress(QObject *sender, QChar &tecla)
{
    if (focusWidget() == EditQtde || focusWidget() == MemoObs) return;
    TFormBase::FormKeyPress(sender, tecla);
}

// During an edit, closing depends on PodeFecharComEdicao, which gets saving and giving up as its
// two actions. When it answers false, caNone keeps the window open and the base class is not
// called.
void TFormOP::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_ed.editando && !PodeFecharComEdicao([this] { return gravar(); }, [this] { desistir(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}
