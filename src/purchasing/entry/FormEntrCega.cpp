/*
 * Counts the goods of an entry invoice by barcode and records counted and returned quantities per
 * product. Abrir loads a receiving into the shared data module DM, and mostrar redraws header,
 * grid and buttons from it and from m_editando, so each change of state ends in mostrar. While
 * altering, a barcode goes through LerProduto into m_produto, and Enter on the counted quantity
 * makes Conferir post that product through m_conf. Gravar ends the editing, and Aprovar works only
 * on a receiving that is open and not being altered.
 */
#include "purchasing/entry/FormEntrCega.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/SaidaComDigitacao.h"
#include "framework/text/TextoParaValor.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFormEntrCega::TFormEntrCega(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormEntrCega"));
    // Closing destroys the window, which is why the destructor has to reset the global pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Entrada Cega"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QString::fromUtf8(TituloPainel), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(CriarBarraCadastro(this, {BotaoBuscar, BotaoAlterar, BotaoGravar, TBotaoBarra{"tbAprovar", "&Aprovar", "Aprova a entrada cega"},
                                            TBotaoBarra{"tbImprimir", "&Imprimir Espelho", "Imprime o espelho da entrada cega"}, BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    tbAlterar = BotaoBarra(this, QStringLiteral("tbAlterar"));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbAprovar = BotaoBarra(this, QStringLiteral("tbAprovar"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    protegerAcao(tbAprovar, TDireito::Alterar);
    auto *g = new QGridLayout;
    v->addLayout(g);
    const auto edit = [this](const char *nome, bool leitura) {
        auto *e = new QLineEdit(corpo());
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(leitura);
        // Tab and clicks pass over the display fields, so the focus moves between the real inputs.
        if (leitura) e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    int col = 0;
    // The pairs hold the address of each member pointer, because these edits do not exist yet; the
    // loop creates them and stores them through it.
    for (auto [rotulo, e] : {std::pair{"Nota Fiscal", &EditNF}, std::pair{"Série", &EditSerie}, std::pair{"Fornecedor", &EditForn},
                             std::pair{"Razão", &EditFornDes}, std::pair{"Data", &EditData}, std::pair{"Valor", &EditValor}}) {
        *e = edit(rotulo, true);
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), corpo()), 0, col);
        g->addWidget(*e, 1, col++);
    }
    // Created under corpo(), but adding them to the layout of PainelItem further down makes them
    // its children. The focus handler depends on that when it asks PainelItem whether it contains
    // a control.
    Editcodpro = edit("Editcodpro", false);
    EditProDes = edit("EditProDes", true);
    EditEmbDes = edit("EditEmbDes", true);
    EditQtdeDevol = edit("EditQtdeDevol", false);
    EditQtdeConfer = edit("EditQtdeConfer", false);
    // the item panel: its labels and inputs are usable only while the receiving is altered
    PainelItem = new QWidget(corpo());
    PainelItem->setObjectName(QStringLiteral("PainelItem"));
    auto *gi = new QGridLayout(PainelItem);
    gi->setContentsMargins(0, 0, 0, 0);
    v->addWidget(PainelItem);
    col = 0;
    for (auto [rotulo, e] : {std::pair{"C.B.", Editcodpro}, std::pair{"Produto", EditProDes}, std::pair{"Embalagem", EditEmbDes},
                             std::pair{"Qtde. Devol.", EditQtdeDevol}, std::pair{"Qtde. Confer.", EditQtdeConfer}}) {
        auto *l = new QLabel(QString::fromUtf8(rotulo), PainelItem);
        m_rotulosItem << l;
        gi->addWidget(l, 0, col);
        gi->addWidget(e, 1, col++);
    }
    GridItens = new QTableWidget(0, 7, corpo());
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Cód. Barras"), QStringLiteral("Produto"), QStringLiteral("Descrição"), QStringLiteral("Embalagem"),
                                          QStringLiteral("Qtde. Nota"), QStringLiteral("Qtde. Dev."), QStringLiteral("Qtde. Conf.")});
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->addWidget(GridItens, 1);
    setTabOrder(Editcodpro, EditQtdeDevol);
    setTabOrder(EditQtdeDevol, EditQtdeConfer);
    Editcodpro->installEventFilter(this);
    EditQtdeConfer->installEventFilter(this);
    // Qt does not support an exception leaving a slot, so the lookup runs inside
    // ExecutarTratandoExcecao.
    connect(Editcodpro, &QLineEdit::editingFinished, this, [this] { ExecutarTratandoExcecao([this] { LerProduto(); }); });
    connect(tbBuscar, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            QLineEdit escolhido;
            // Offers the company's entry invoices whose blind receiving has status 'P'. The list
            // returns the invoice code, not the receiving's; ReceberDaNota turns it into the code
            // that Abrir expects. Giving up the list leaves the open receiving as it is.
            if (PesquisarCodigoSemFonte({&escolhido}, {},
                                        QStringLiteral("select nfcod as Codigo, nfnum as numero, nfserie as serie, parcod as Cliente, pardes as Razao, "
                                                       "nfcadhorario as Dt_Lanc, nfvl as valor from nf join par on parcod = nfparcod "
                                                       "join opnf on opnfcod = nfopnfcod and opnfnat = 'E' and nfsta <> 'EX' "
                                                       "join entrcega on entrceganfcod = nfcod and entrcegasta = 'P' "
                                                       "where cast(nfnum as varchar(4)) like :0 and nfempparcod = :1 order by nfcod"),
                                        false, true, true, {EmpresaAtual}) &&
                escolhido.text().toInt() > 0)
                Abrir(TConferenciaCega::ReceberDaNota(escolhido.text().toInt()));
        });
    });
    connect(tbAlterar, &QToolButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { Gravar(); });
    connect(tbAprovar, &QToolButton::clicked, this, [this] { Aprovar(); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { ImprimirEspelho(); }); });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        ExecutarTratandoExcecao([this, linha] {
            // The grid can be double-clicked at any time, so the handler itself has to refuse when
            // nothing is being altered.
            if (!m_editando || linha < 0) return;
            if (MostrarMensagem(QStringLiteral("Tem certeza que deseja excluir este registro"), tmConfirmacao) != mrYes) return;
            // Column 1 holds the product code, as mostrar writes it; moving that column there
            // would make this clear the wrong item.
            LimparConferenciaItem(GridItens->item(linha, 1)->text().toInt());
        });
    });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    // leaving the item panel for another control of this window clears it
    m_focoSaindo = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *agora) {
        if (antes && agora && agora->window() == this && PainelItem->isAncestorOf(antes) && !PainelItem->isAncestorOf(agora)) limparItem();
    });
    definirKeyPreview(true);
    FormEntrCega = this;
    // Starts with no receiving chosen, the same state Aprovar returns to.
    Abrir(0);
}

TFormEntrCega::~TFormEntrCega()
{
    // the children go after this body: no focus change may reach them
    disconnect(m_focoSaindo);
    // Reset only if it still points here: a window created later has put itself in the pointer,
    // and closing the older one must not erase it.
    if (FormEntrCega == this) FormEntrCega = nullptr;
}

bool TFormEntrCega::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        // the space bar is no key of the barcode
        if (objeto == Editcodpro && k->key() == Qt::Key_Space) return true;
        // Enter on the counted quantity posts the item. The key is consumed even when Conferir
        // refuses it, so the form's own key handling does not see it.
        if (objeto == EditQtdeConfer && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            Conferir();
            return true;
        }
    }
    return TFormBase::eventFilter(objeto, evento);
}

// Escape during editing is taken here, whatever the answer, so the base class does not act on it
// as well. Outside editing it goes on to the base.
void TFormEntrCega::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        // giving up shows the receiving as saved (each count was stored when it was typed)
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            limparItem();
            Abrir(DM.QEntrCega.campo(QStringLiteral("entrcegacodigo")).inteiro());
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

void TFormEntrCega::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // Gravar is handed over as the way to save. When the confirmation returns false, caNone keeps
    // the window open with the editing intact.
    if (!ConfirmarSaidaComDigitacao(m_editando, [this] { return Gravar(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

// The data must be loaded and m_editando reset before mostrar, which reads both. Editing therefore
// ends with each opening, also when the same receiving is reopened.
void TFormEntrCega::Abrir(int codigo)
{
    DM.AbrirEntrada(codigo);
    m_editando = false;
    mostrar();
}

// Redraws the whole window from the data. With no invoice the query gives an empty list, and
// value() on a missing position returns an invalid QVariant, so the header edits come out blank
// without a separate branch.
void TFormEntrCega::mostrar()
{
    const QVariantList n = SelecionarValor(QStringLiteral("select nfnum,nfserie,parcod,pardes,nfcadhorario,nfvl from nf join par on parcod = nfparcod "
                                                          "where nfcod = :0"),
                                           m_conf.NotaFiscal())
                               .toList();
    EditNF->setText(ValorInteiro(n.value(0)) > 0 ? QString::number(ValorInteiro(n.value(0))) : QString());
    EditSerie->setText(ValorTexto(n.value(1)).trimmed());
    EditForn->setText(ValorInteiro(n.value(2)) > 0 ? QString::number(ValorInteiro(n.value(2))) : QString());
    EditFornDes->setText(ValorTexto(n.value(3)).trimmed());
    EditData->setText(n.value(4).toDateTime().toString(QStringLiteral("dd/MM/yyyy")));
    // Tests the invoice number and not the amount, so an invoice worth zero still shows its value.
    EditValor->setText(ValorInteiro(n.value(0)) > 0 ? ValorDecimal(n.value(5)).paraTextoBR(2, true) : QString());
    // only what was counted shows
    const TDataSet &i = DM.QEntrCegaI;
    GridItens->setRowCount(0);
    for (int k = 0; i.ativo() && k < i.quantidadeRegistros(); ++k) {
        const auto v = [&](const char *c) { return i.valorNaPosicao(k, i.campo(QLatin1String(c))); };
        // An item with a returned quantity but a count of zero is left out too: 2 returned and 0
        // counted gives no row.
        if (!(ValorDecimal(v("entrcegaiqtdeconfer")) > Decimal())) continue;
        const int l = GridItens->rowCount();
        GridItens->insertRow(l);
        // Follows the order of the header labels; the double-click handler takes the product code
        // from the second entry.
        const QStringList t{ValorTexto(v("uvecodbar")).trimmed(), QString::number(ValorInteiro(v("entrcegaiprocod"))), ValorTexto(v("prodes")).trimmed(),
                            ValorTexto(v("uvedes")).trimmed(), ValorDecimal(v("entrcegaiqtdenf")).paraTextoBR(2, true),
                            ValorDecimal(v("entrcegaiqtdedevol")).paraTextoBR(2, true), ValorDecimal(v("entrcegaiqtdeconfer")).paraTextoBR(2, true)};
        for (int c = 0; c < t.size(); ++c) GridItens->setItem(l, c, new QTableWidgetItem(t[c]));
    }
    // With no invoice only tbBuscar is on. An open one adds printing and, with the right to alter,
    // tbAlterar and tbAprovar. While editing, tbGravar alone of these is on, so nothing can
    // switch, print or approve a receiving halfway through.
    const bool aberto = m_conf.NotaFiscal() > 0;
    for (QLineEdit *e : {Editcodpro, EditQtdeDevol, EditQtdeConfer}) e->setEnabled(m_editando);
    for (QLabel *l : m_rotulosItem) l->setEnabled(m_editando);
    tbAlterar->setEnabled(aberto && !m_editando && permiteAcao(TDireito::Alterar));
    tbGravar->setEnabled(m_editando);
    tbAprovar->setEnabled(aberto && !m_editando && permiteAcao(TDireito::Alterar));
    tbImprimir->setEnabled(aberto && !m_editando);
    tbBuscar->setEnabled(!m_editando);
}

// m_produto goes together with the edits; left behind, it would let Conferir post a new quantity
// to the previous product.
void TFormEntrCega::limparItem()
{
    m_produto = {};
    for (QLineEdit *e : {Editcodpro, EditProDes, EditEmbDes, EditQtdeDevol, EditQtdeConfer}) e->clear();
}

void TFormEntrCega::Alterar()
{
    if (!exigirDireito(TDireito::Alterar) || m_conf.NotaFiscal() <= 0) return;
    m_editando = true;
    // Has to come before setFocus: mostrar enables Editcodpro, and Qt ignores setFocus on a
    // disabled widget.
    mostrar();
    Editcodpro->setFocus();
}

// Resolves the barcode against the open invoice and leaves the result in m_produto for Conferir.
// It settles the packaging when several share the barcode, then asks what to do if the product was
// already counted.
void TFormEntrCega::LerProduto()
{
    // the list dialog takes the focus: the exit it causes reads nothing again
    if (!m_editando || m_lendoProduto) return;
    // Put back on every way out, including an exception from a query; a flag left on would make
    // the window ignore all later barcodes.
    const QScopedValueRollback<bool> lendo(m_lendoProduto, true);
    if (m_conf.NotaFiscal() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione a Nota de Entrada"), tmAdvertencia);
        return;
    }
    const QString codigo = Editcodpro->text().trimmed();
    // Called for an empty code as well, so its result replaces the product read before.
    m_produto = m_conf.LocalizarProduto(codigo);
    if (codigo.isEmpty()) {
        EditProDes->clear();
        EditEmbDes->clear();
        return;
    }
    // The notice goes into the description edit instead of a message box, so the next barcode can
    // be read without closing anything. Leaving the emptied barcode edit clears the notice through
    // the branch above.
    if (m_produto.produto <= 0) {
        Editcodpro->clear();
        EditEmbDes->clear();
        EditProDes->setText(QStringLiteral("Produto não presente nessa Nota Fiscal."));
        QApplication::beep();
        Editcodpro->setFocus();
        return;
    }
    // The barcode alone does not tell which packaging was received. The list is bound to product,
    // barcode and invoice, in the order of marks :1 to :3 after the description pattern, and shows
    // only packagings found on the invoice's items.
    if (m_produto.embalagens > 1) {
        // the invoice's packagings of the product under that barcode
        QLineEdit produto, embalagem;
        PesquisarCodigoSemFonte({&produto, &embalagem}, {},
                                QStringLiteral("select distinct procod as Código, uvecod as EmbCod, prodes as Descrição, uvedes as Embalagem, "
                                               "uvecodbar as Código_Barras, proref as Referência from pro "
                                               "join uve on uveprocod = procod and uvedispven = 'S' "
                                               "where cast(prodes as varchar(254)) like :0 and procod = :1 and uvecodbar = :2 "
                                               "and exists (select 1 from nfi where nfinfcod = :3 and nfiprocod = procod and nfiuvecod = uvecod) "
                                               "order by Descrição"),
                                false, true, true, {m_produto.produto, m_produto.codigoBarras, m_conf.NotaFiscal()});
        // Giving up the list leaves this edit empty, which reads as 0; the item is then dropped,
        // since it would have no definite packaging.
        if (embalagem.text().toInt() <= 0) {
            limparItem();
            Editcodpro->setFocus();
            return;
        }
        m_produto.embalagem = embalagem.text().toInt();
        m_produto.embalagemDes = ValorTexto(SelecionarValor(QStringLiteral("select uvedes from uve where uvecod = :0"), m_produto.embalagem)).trimmed();
    }
    EditProDes->setText(m_produto.descricao);
    EditEmbDes->setText(m_produto.embalagemDes);
    // localizar also places DM.QEntrCegaI on the product's record, and the two quantities below
    // are read from that position.
    if (m_conf.ItensConferidos().contains(m_produto.produto) && DM.QEntrCegaI.localizar(QStringLiteral("entrcegaiprocod"), m_produto.produto)) {
        const QString r = PerguntarRegistroExistente();
        if (r == QLatin1String("mrAlterar")) {
            EditQtdeDevol->setText(DM.QEntrCegaI.campo(QStringLiteral("entrcegaiqtdedevol")).decimal().paraTextoBR(2, false));
            EditQtdeConfer->setText(DM.QEntrCegaI.campo(QStringLiteral("entrcegaiqtdeconfer")).decimal().paraTextoBR(2, false));
            EditQtdeConfer->setFocus();
            return;
        }
        if (r == QLatin1String("mrExcluir")) {
            LimparConferenciaItem(m_produto.produto);
            return;
        }
        // Any other answer abandons the barcode and leaves the stored count as it was.
        limparItem();
    }
}

// Does not test m_editando; its two callers, the grid's double click and LerProduto, have done so
// before. The redraw follows the change in m_conf so that the grid shows the new state.
void TFormEntrCega::LimparConferenciaItem(int produto)
{
    m_conf.LimparConferenciaItem(produto);
    limparItem();
    mostrar();
    Editcodpro->setFocus();
}

void TFormEntrCega::ImprimirEspelho()
{
    if (m_editando || m_conf.NotaFiscal() <= 0) return;
    TRelatorioVisualizador r(QStringLiteral("zb_ficha_entrada_cega"));
    // The report parameter receives the invoice code, not entrcegacodigo.
    r.AdicionarParametroInteiro(QStringLiteral("P_ENTRCOD"), m_conf.NotaFiscal());
    r.Visualizar(frVisualizar);
}

// Posts the item in m_produto. If it is refused, the edits keep their content, because the focus
// moves only within PainelItem and so does not trigger the clearing; on success the panel is
// emptied for the next barcode.
bool TFormEntrCega::Conferir()
{
    if (!m_editando) return false;
    try {
        // Counted quantity first, returned second, the reverse of their order on the panel. Both
        // are the same type, so a swap would compile unnoticed.
        m_conf.LancarItemConferido(m_produto.produto, m_produto.embalagem, TextoParaValor(EditQtdeConfer->text()),
                                   TextoParaValor(EditQtdeDevol->text()));
    } catch (const Excecao &e) {
        QApplication::beep();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        Editcodpro->setFocus();
        return false;
    }
    limparItem();
    mostrar();
    Editcodpro->setFocus();
    return true;
}

// True only when the save went through; FormClose passes this result on. On an error m_editando
// stays on, so the user remains in the editing and can try again.
bool TFormEntrCega::Gravar()
{
    if (!exigirDireito(TDireito::Alterar) || !m_editando) return false;
    try {
        // Emptied before the save, so that after a failure no barcode is left waiting to be read
        // on the next exit from the edit.
        Editcodpro->clear();
        m_conf.Gravar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    m_editando = false;
    limparItem();
    mostrar();
    return true;
}

// Approves the open receiving after a confirmation and then puts it away. It refuses during
// editing, so unfinished counting has to be saved or given up first.
bool TFormEntrCega::Aprovar()
{
    if (!exigirDireito(TDireito::Alterar) || m_editando || m_conf.NotaFiscal() <= 0) return false;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja aprovar essa Entrada Cega ?"), tmConfirmacao) != mrYes) return false;
    // Read before Abrir(0), which loads another state into DM.
    const int codigo = DM.QEntrCega.campo(QStringLiteral("entrcegacodigo")).inteiro();
    // False means the receiving had already been approved, for instance from another window since
    // it was opened here. The stale record is closed in that case too, so its buttons do not stay
    // available.
    if (!TConferenciaCega::Aprovar(codigo, QString::fromUtf8(TituloPainel))) {
        MostrarMensagem(QStringLiteral("Esta Entrada Cega já foi aprovada."), tmAdvertencia);
        Abrir(0);
        return false;
    }
    Abrir(0);
    MostrarMensagem(QStringLiteral("Entrada Cega aprovada com sucesso"), tmInformacao);
    return true;
}
