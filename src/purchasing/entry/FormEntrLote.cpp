/*
 * Runs the lot entry window over one TEntradaLote, which holds the loaded invoice, its items and
 * the lots typed for each. The widgets are only a view: after a change the lots grid, or the whole
 * form, is filled again from that object. Choosing an invoice loads it and turns m_editando on,
 * and that flag then governs the buttons, the lot panel, Esc and closing until a save succeeds or
 * the user gives up. The current row of the item grid decides which item the lots grid, the lot
 * search and the lot panel work on.
 */
#include "purchasing/entry/FormEntrLote.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/EventosForm.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/DataSet.h"
#include "framework/data/FonteDados.h"
#include "framework/data/FormatoCampo.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "shell/DespachoRotinas.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Grid format, with thousands grouping and two decimals. The quantity boxes use the plain form
// below instead, because their text is handed back to m_entrada when the lot is added.
QString qtdeEntrLote(const Decimal &d) { return FormatarNumero(QStringLiteral("#,##0.00"), d); }

// a quantity as the user types it ("6", "2,5")
QString TextoNumeroEntrLote(const Decimal &d) { return d.paraTexto().replace(u'.', u','); }

// Editing is switched off on each cell, so the item grid stays read-only although the view's own
// edit triggers are left at their default.
QStandardItem *celulaEntrLote(const QString &t, bool direita = false)
{
    auto *i = new QStandardItem(t);
    i->setEditable(false);
    if (direita) i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

} // namespace

TFormEntrLote::TFormEntrLote(QWidget *pai) : TFormBase(pai), m_entrada(EmpresaAtual, ParceiroUsuarioLogado)
{
    setObjectName(QStringLiteral("FormEntrLote"));
    setWindowTitle(QStringLiteral("Manutenção de Entrada de Lote"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    // The object name is set as well as the text.
    const auto botao = [this, barra](const char *nome, const char *texto) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
        return b;
    };
    tbNovo = botao("tbNovo", "&Nova Entrada");
    tbGravar = botao("tbGravar", "&Gravar");
    tbSair = botao("tbSair", "&Sair");
    barra->addStretch();
    layout->addLayout(barra);
    PanelTitulo = new QLabel(TEntradaLote::TituloPainel, this);
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    layout->addWidget(PanelTitulo);

    auto *cab = new QGridLayout;
    const auto somenteLeitura = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        return e;
    };
    EditOperacao = somenteLeitura("EditOperacao");
    EditNFNum = somenteLeitura("EditNFNum");
    EditNFSerie = somenteLeitura("EditNFSerie");
    EditDtEmi = somenteLeitura("EditDtEmi");
    EditDtSai = somenteLeitura("EditDtSai");
    EditDtLanc = somenteLeitura("EditDtLanc");
    EditCNPJ = somenteLeitura("EditCNPJ");
    EditForDes = somenteLeitura("EditForDes");
    // Pairs each caption with its box in display order, since the position in this list decides
    // the place in the grid below.
    const struct {
        const char *rotulo;
        QLineEdit *e;
    } campos[] = {{"Operação", EditOperacao}, {"Número", EditNFNum}, {"Série", EditNFSerie}, {"Emissão", EditDtEmi},
                  {"Saída", EditDtSai},       {"Lançamento", EditDtLanc}, {"Fornecedor", EditCNPJ}};
    // Four fields to a line, each line taking a caption row and a box row. Supplier is field 6: 6
    // / 4 * 2 = 2 gives caption row 2 and box row 3, and 6 % 4 = 2 gives the column.
    int n = 0;
    for (const auto &c : campos) {
        cab->addWidget(new QLabel(QString::fromUtf8(c.rotulo), this), n / 4 * 2, n % 4);
        cab->addWidget(c.e, n / 4 * 2 + 1, n % 4);
        ++n;
    }
    // The supplier name sits on box row 3, column 3, right beside the supplier box and without a
    // caption of its own.
    cab->addWidget(EditForDes, 3, 3, 1, 2);
    layout->addLayout(cab);

    layout->addWidget(new QLabel(QStringLiteral("Itens"), this));
    // The column order is a contract with mostrar(), which appends cells in this order and hides
    // column 6, the pending quantity, by number.
    m_itens = new QStandardItemModel(0, 8, this);
    m_itens->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Embalagem"), QStringLiteral("Embalagem"), QStringLiteral("Referência"),
                                        QStringLiteral("Descrição"), QStringLiteral("Mult"), QStringLiteral("Qtde. Pend."), QStringLiteral("Qtde")});
    DBGridItens = new QTableView(this);
    DBGridItens->setObjectName(QStringLiteral("DBGridItens"));
    DBGridItens->setModel(m_itens);
    DBGridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(DBGridItens, 1);

    auto *painel = new QHBoxLayout;
    EditLoteCod = new QLineEdit(this);
    EditLoteCod->setObjectName(QStringLiteral("EditLoteCod"));
    EditLoteCod->setMaximumWidth(90);
    bbLote = new QToolButton(this);
    bbLote->setObjectName(QStringLiteral("bbLote"));
    bbLote->setToolTip(QStringLiteral("Listagem de Lotes"));
    sbAddLote = new QToolButton(this);
    sbAddLote->setObjectName(QStringLiteral("sbAddLote"));
    sbAddLote->setText(QStringLiteral("+"));
    EditLoteDes = new QLineEdit(this);
    EditLoteDes->setObjectName(QStringLiteral("EditLoteDes"));
    EditLoteDes->setReadOnly(true);
    // The description must not take focus: it is not among the panel widgets tested in the
    // focusChanged handler, so focus landing here would count as leaving the panel and clear it.
    EditLoteDes->setFocusPolicy(Qt::NoFocus);
    EditQtdePend = new QLineEdit(this);
    EditQtdePend->setObjectName(QStringLiteral("EditQtdePend"));
    EditQtdePend->setMaximumWidth(90);
    LabelQtdePend = new QLabel(QStringLiteral("Qtde. Pend."), this);
    EditQtde = new QLineEdit(this);
    EditQtde->setObjectName(QStringLiteral("EditQtde"));
    EditQtde->setMaximumWidth(90);
    painel->addWidget(new QLabel(QStringLiteral("Lote"), this));
    painel->addWidget(EditLoteCod);
    painel->addWidget(bbLote);
    painel->addWidget(sbAddLote);
    painel->addWidget(EditLoteDes, 1);
    painel->addWidget(LabelQtdePend);
    painel->addWidget(EditQtdePend);
    painel->addWidget(new QLabel(QStringLiteral("Qtde"), this));
    painel->addWidget(EditQtde);
    layout->addLayout(painel);

    layout->addWidget(new QLabel(QStringLiteral("Lotes"), this));
    // Column 0 must stay the lot code, which the double click reads, and column 3 the pending
    // quantity, which mostrar() hides.
    m_lotes = new QStandardItemModel(0, 5, this);
    m_lotes->setHorizontalHeaderLabels(
        {QStringLiteral("Código"), QStringLiteral("Descrição"), QStringLiteral("Partida"), QStringLiteral("Qtde. Pend."), QStringLiteral("Qtde")});
    DBGridLotes = new QTableView(this);
    DBGridLotes->setObjectName(QStringLiteral("DBGridLotes"));
    DBGridLotes->setModel(m_lotes);
    DBGridLotes->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridLotes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGridLotes, 1);
    resize(980, 640);

    // Gravar() checks the same right again, because FormClose also calls it without going through
    // this button.
    protegerAcao(tbGravar, TDireito::Alterar);
    connect(tbNovo, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { NovaEntrada(); }); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Gravar(); }); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    connect(sbAddLote, &QToolButton::clicked, this, [] { AbrirRotinaPorChave(QStringLiteral("formlote")); });
    // Connected after setModel(), since a view gets a new selection model with each model and a
    // connection to the earlier one would no longer follow the grid.
    connect(DBGridItens->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &i) { SelecionarItem(i.row()); });
    // A double click puts the row's code in the lot box and follows the same route as a typed
    // code, so the lot already on the item leads to the change or delete question.
    connect(DBGridLotes, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        if (!m_editando || !i.isValid()) return;
        EditLoteCod->setText(m_lotes->item(i.row(), 0)->text());
        ExecutarTratandoExcecao([this] {
            if (m_lookupLote->Pesquisar(EditLoteCod)) VerificarLoteExistente();
        });
    });
    m_lookupLote = TCriadorLookup::Create(EditLoteCod, {EditLoteDes}, bbLote, [](QWidget *, int tipo, QString &sql) { sql = TEntradaLote::SQLPesquisaLote(tipo); });
    // editingFinished fires on Enter as well as on loss of focus, so the search runs only when the
    // lookup reports a changed code. Otherwise merely passing through the box would search and ask
    // again.
    connect(EditLoteCod, &QLineEdit::editingFinished, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (!m_editando || !itemAtual() || !m_lookupLote->CodigoAlterado()) return;
            if (m_lookupLote->Pesquisar(EditLoteCod)) VerificarLoteExistente();
        });
    });
    connect(bbLote, &QToolButton::clicked, this, [this] {
        ExecutarTratandoExcecao([this] {
            if (m_editando && itemAtual() && m_lookupLote->Pesquisar(bbLote)) VerificarLoteExistente();
        });
    });
    // leaving the lot panel clears it
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        // The panel is cleared only when focus goes to another widget of this same window. A
        // message box or search dialog has another window, and switching to another application
        // gives a null widget, so in both cases what was typed stays.
        const auto noPainel = [this](QWidget *w) { return w == EditLoteCod || w == EditQtde || w == EditQtdePend || w == bbLote; };
        if (noPainel(antes) && depois && !noPainel(depois) && depois->window() == window()) limparPainel();
    });
    // the exit date, read-only here, is still checked when left
    connect(EditDtSai, &QLineEdit::editingFinished, this, [this] {
        // The dates come from the loaded header, not from the box text. An invoice lacking either
        // the issue or the exit date is not checked; one issued on the 10th with exit on the 9th
        // gets the warning and focus returns to the box.
        const auto &c = m_entrada.Cabecalho();
        if (!c.Emissao.isValid() || !c.Saida.isValid()) return;
        QString aviso;
        if (c.Saida < c.Emissao) aviso = QStringLiteral("A data de saída não pode ser anterior à data de emissão.");
        else if (c.Lancamento.isValid() && c.Saida > c.Lancamento.date()) aviso = QStringLiteral("A data de saída não pode ser posterior à data atual.");
        if (aviso.isEmpty()) return;
        MostrarMensagem(aviso, tmAdvertencia);
        EditDtSai->setFocus();
    });
    // These come last because mostrar() selects rows and fills lots, which uses both grids, their
    // models and the lookup created above.
    definirEdicao(false);
    mostrar();
}

// Relies on grid row and index in Itens being the same, so the item grid must not be sorted or
// filtered on its own. Returns null when no row is current or the row is beyond the list; the
// pointer refers into Itens, so do not keep it across a reload.
const TItemLoteEntrada *TFormEntrLote::itemAtual() const
{
    const int linha = DBGridItens->currentIndex().row();
    return linha >= 0 && linha < m_entrada.Itens.size() ? &m_entrada.Itens.at(linha) : nullptr;
}

// Single switch between browsing and editing. New and Exit are available only outside editing and
// Save only inside it, so an invoice in edit has to be saved or given up before another is chosen.
void TFormEntrLote::definirEdicao(bool editando)
{
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    // The element type is spelled out because the list mixes line edits and a tool button, from
    // which no common type would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{EditLoteCod, EditQtde, EditQtdePend, bbLote}) {
        w->setEnabled(editando);
        w->setStyleSheet(editando ? QStringLiteral("background-color: white;") : QStringLiteral("background-color: #d4d0c8;"));
    }
    EditLoteDes->setStyleSheet(editando ? QStringLiteral("background-color: #ffffe1;") : QStringLiteral("background-color: #d4d0c8;"));
}

void TFormEntrLote::limparPainel()
{
    for (QLineEdit *e : {EditLoteCod, EditLoteDes, EditQtde, EditQtdePend}) e->clear();
    // The code remembered by the lookup is emptied together with the box, so the two stay in step.
    if (m_lookupLote) m_lookupLote->CodigoAoEntrar.clear();
}

// Rebuilds the whole form from m_entrada. It does not touch the lot panel's text or the edit mode,
// so callers set those themselves.
void TFormEntrLote::mostrar()
{
    const auto &c = m_entrada.Cabecalho();
    // Without an invoice the operation and number would show as 0, hence the test. The dates need
    // none, as an invalid date gives an empty text.
    const bool nota = m_entrada.Nota() > 0;
    EditOperacao->setText(nota ? QString::number(c.Operacao) + QStringLiteral(" - ") + c.OperacaoDes + QStringLiteral(" - ") + c.StatusOperacao
                               : QString());
    EditNFNum->setText(nota ? QString::number(c.Numero) : QString());
    EditNFSerie->setText(c.Serie);
    EditDtEmi->setText(c.Emissao.toString(QStringLiteral("dd/MM/yyyy")));
    EditDtSai->setText(c.Saida.toString(QStringLiteral("dd/MM/yyyy")));
    EditDtLanc->setText(c.Lancamento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    EditCNPJ->setText(c.CNPJ);
    EditForDes->setText(c.Nome);
    // the pending quantity only for a customer return
    const bool pendente = m_entrada.MostraPendente();
    DBGridItens->setColumnHidden(6, !pendente);
    DBGridLotes->setColumnHidden(3, !pendente);
    LabelQtdePend->setVisible(pendente);
    EditQtdePend->setVisible(pendente);
    m_itens->setRowCount(0);
    for (const TItemLoteEntrada &i : m_entrada.Itens)
        m_itens->appendRow({celulaEntrLote(QString::number(i.Produto)), celulaEntrLote(QString::number(i.Embalagem)), celulaEntrLote(i.EmbalagemDes),
                            celulaEntrLote(i.Referencia), celulaEntrLote(i.Descricao), celulaEntrLote(i.Mult.paraTexto(), true),
                            celulaEntrLote(qtdeEntrLote(i.QtdePend), true), celulaEntrLote(qtdeEntrLote(i.Qtde), true)});
    // Selecting the first row normally fills the lots through currentRowChanged. The explicit call
    // below also covers an invoice with no items, where the lots grid must end up empty.
    if (!m_entrada.Itens.isEmpty()) DBGridItens->setCurrentIndex(m_itens->index(0, 0));
    mostrarLotes();
}

// Works both as a direct call and as the handler of currentRowChanged. The test against the
// current row stops it from setting the index again when the grid has already moved.
void TFormEntrLote::SelecionarItem(int linha)
{
    if (linha >= 0 && linha < m_itens->rowCount() && DBGridItens->currentIndex().row() != linha) DBGridItens->setCurrentIndex(m_itens->index(linha, 0));
    if (const TItemLoteEntrada *i = itemAtual()) m_lookupLote->ParametrosAdicionais = {i->Produto};
    mostrarLotes();
}

void TFormEntrLote::mostrarLotes()
{
    m_lotes->setRowCount(0);
    const TItemLoteEntrada *i = itemAtual();
    if (!i) return;
    // The lot search receives the current item's product as its extra parameter, so it has to be
    // renewed whenever the item changes.
    m_lookupLote->ParametrosAdicionais = {i->Produto};
    for (const TLoteEntrada &l : m_entrada.LotesDoItem(i->Produto, i->Embalagem))
        m_lotes->appendRow({celulaEntrLote(QString::number(l.Lote)), celulaEntrLote(l.LoteDes), celulaEntrLote(l.Partida),
                            celulaEntrLote(qtdeEntrLote(l.QtdePend), true), celulaEntrLote(qtdeEntrLote(l.Qtde), true)});
}

// Opening an entry needs the insert right, while saving it needs the alter right. A search given
// up, or one that leaves the dataset closed or empty, changes nothing on the form.
void TFormEntrLote::NovaEntrada()
{
    // the toolbar's "new" under the insert right, as every register's
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_editando) return;
    TDataSet escolhida(QStringLiteral("select nfcod from nf where nfcod = :0"));
    TFonteDados fonte(&escolhida);
    if (!PesquisarReabrir(TFiltroSQL{TEntradaLote::SQLPesquisaNotas(), {QStringLiteral("%"), EmpresaAtual}}, &fonte)) return;
    if (!escolhida.ativo() || escolhida.vazio()) return;
    AbrirNota(escolhida.campo(QStringLiteral("nfcod")).inteiro());
}

// If loading fails the form stays as it was. Editing is turned on before the focus is set, because
// a disabled box cannot receive it.
void TFormEntrLote::AbrirNota(int nfcod)
{
    if (!m_entrada.Carregar(nfcod)) return;
    mostrar();
    limparPainel();
    definirEdicao(true);
    EditLoteCod->setFocus();
}

// On a refusal the panel keeps what was typed and focus goes to the box at fault: the exception's
// caixa() is looked up as an object name, so renaming the panel widgets breaks this. On success
// the panel is emptied and focus returns to the code, ready for the next lot.
void TFormEntrLote::IncluirLote()
{
    const TItemLoteEntrada *i = itemAtual();
    if (!i) return;
    try {
        if (m_editando) m_entrada.IncluirLote(*i, EditLoteCod->text(), EditQtde->text(), EditQtdePend->text());
    } catch (const ErroLoteEntrada &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        if (QWidget *w = findChild<QWidget *>(e.caixa())) w->setFocus();
        return;
    }
    mostrarLotes();
    limparPainel();
    EditLoteCod->setFocus();
}

// A lot counts as existing when product, packaging and lot code all match. If it is not on the
// item yet, nothing is asked and the user goes on to type the quantity.
void TFormEntrLote::VerificarLoteExistente()
{
    const TItemLoteEntrada *i = itemAtual();
    if (!i) return;
    const auto lote = m_entrada.LoteDoItem(i->Produto, i->Embalagem, EditLoteCod->text().trimmed().toInt());
    if (!lote) return;
    const QString r = PerguntarRegistroExistente();
    // Changing brings the stored quantities back into the panel and stops there; they go in again
    // through IncluirLote() when Enter is pressed in the quantity. Any other answer ends with an
    // empty panel, and only mrExcluir removes the lot first.
    if (r == QLatin1String("mrAlterar")) {
        EditQtde->setText(TextoNumeroEntrLote(lote->Qtde));
        EditQtdePend->setText(TextoNumeroEntrLote(lote->QtdePend));
        EditQtde->setFocus();
        return;
    }
    if (r == QLatin1String("mrExcluir")) m_entrada.ExcluirLote(i->Produto, i->Embalagem, lote->Lote);
    limparPainel();
    mostrarLotes();
    EditLoteCod->setFocus();
}

// Success is signalled only by m_editando turning false: a missing right, refused totals or a
// failed write leave it true, and FormClose relies on that. Refused totals keep the typed lots,
// while a failed write replaces them with what is read again.
void TFormEntrLote::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_editando) return;
    if (const auto recusa = m_entrada.ConferirTotais()) {
        MostrarMensagem(*recusa, tmAdvertencia);
        return;
    }
    const int nfcod = m_entrada.Nota();
    try {
        m_entrada.Gravar();
    } catch (const Excecao &e) {
        // nothing of the attempt remains: the invoice and its lots read again
        m_entrada.Carregar(nfcod);
        mostrar();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    limparPainel();
    definirEdicao(false);
    mostrar();
}

void TFormEntrLote::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    // the caption names the user and the company; no invoice open yet
    PrepararExibicaoForm(this, nullptr);
}

void TFormEntrLote::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // The key is zeroed before the question, so Esc is consumed whatever the answer. On yes the
    // invoice is loaded again to drop the typed lots and stays on screen, no longer in edit.
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes) return;
        m_entrada.Carregar(m_entrada.Nota());
        limparPainel();
        definirEdicao(false);
        mostrar();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}

// Both the sender and the focused widget are tested, so the quantity is recognised even when the
// sender passed in is not the box itself. Clearing the key marks it as handled and keeps the base
// class from treating this Enter.
void TFormEntrLote::FormKeyPress(QObject *sender, QChar &tecla)
{
    // Enter moves on, except in the quantity, where it adds the lot
    if ((tecla == QChar(13) || tecla == QChar(10)) && (sender == EditQtde || focusWidget() == EditQtde)) {
        tecla = QChar();
        ExecutarTratandoExcecao([this] { IncluirLote(); });
        return;
    }
    TFormBase::FormKeyPress(sender, tecla);
}

// Cancel keeps the window open, and so does a yes whose save did not go through, so the user can
// still correct the lots. A no drops the edit without saving.
void TFormEntrLote::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (m_editando) {
        const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            acao = TAcaoFechar::caNone;
            return;
        }
        if (r == mrYes) {
            Gravar();
            if (m_editando) {
                acao = TAcaoFechar::caNone;
                return;
            }
        }
        // Only the flag is lowered, not the whole edit state, since the window is on its way out
        // and is deleted on close.
        m_editando = false;
    }
    TFormBase::FormClose(sender, acao);
}
