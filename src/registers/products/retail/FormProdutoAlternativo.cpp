/*
 * Edits the alternative packagings and the alternative suppliers of an existing product, in two
 * windows built on one shared base. The base opens the product, builds the frame (toolbar, product
 * header, empty panel, grid) and drives the edit: Alterar enables the panel, Enter in its last
 * edit sends the typed row through IncluirLinha, and Gravar hands over to the service. Each
 * derived window fills the panel and supplies the key, load, delete, store, clear and grid steps
 * the base calls. Until Gravar, rows change only in the product's lists in memory. The order in
 * which a constructor adds controls matters, because the first one holds the row's key.
 */
#include "registers/products/retail/FormProdutoAlternativo.h"
#include "registers/products/retail/SaidaEdicaoProduto.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/text/TextoParaValor.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The pattern asks for two to four decimals. Panel and grid share this text, so a loaded row reads
// the same in both.
QString textoValorAlternativo(const Decimal &d) { return FormatarNumero(QStringLiteral("#0.00##"), d); }
// Blank text counts as zero here, for the fields that have no unset state; valorOuNuloAlternativo
// is the one that tells blank from zero.
Decimal valorTextoAlternativo(const QString &t) { return t.trimmed().isEmpty() ? Decimal(0) : TextoParaValor(t.trimmed()); }
// A supplier link's value: empty is unset (stored null).
QString textoValorAlternativo(const std::optional<Decimal> &d) { return d ? textoValorAlternativo(*d) : QString(); }
// Counterpart of the optional overload above: blank becomes nullopt, while a typed "0" stays a
// real zero, so a link's value survives loading and storing without turning from unset into 0.
std::optional<Decimal> valorOuNuloAlternativo(const QString &t)
{
    if (t.trimmed().isEmpty()) return std::nullopt;
    return TextoParaValor(t.trimmed());
}

// Only the editable flag is removed; the cell can still be selected. The caller hands the item to
// the table, which takes ownership through setItem.
QTableWidgetItem *itemAlternativo(const QString &t)
{
    auto *i = new QTableWidgetItem(t);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

} // namespace

// Builds only what both windows share. The panel stays empty here: the derived constructor adds
// its controls and then calls atualizarEstado, which needs them to exist before it can disable
// them.
TFormProdutoAlternativo::TFormProdutoAlternativo(const QString &titulo, QWidget *pai) : TFormBase(pai)
{
    setWindowTitle(titulo);
    auto *layout = new QVBoxLayout(corpo());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CriarBarraCadastro(this, {BotaoAlterar, BotaoGravar, BotaoBuscar, SeparadorBarra, BotaoAjuda, BotaoSair}));
    LigarBotoesBarra<TFormProdutoAlternativo>(this, {{"tbAlterar", &TFormProdutoAlternativo::tbAlterarClick},
                                                     {"tbGravar", &TFormProdutoAlternativo::tbGravarClick},
                                                     {"tbBuscar", &TFormProdutoAlternativo::tbBuscarClick}});
    if (QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"))) connect(sair, &QToolButton::clicked, this, &QWidget::close);
    // the product's rows are only altered here
    protegerAcao(BotaoBarra(this, QStringLiteral("tbGravar")), TDireito::Alterar);
    auto *produto = new QGroupBox(QStringLiteral("Produto"), corpo());
    auto *lp = new QGridLayout(produto);
    int c = 0;
    // Each field takes two columns of row 0, label then edit, so c runs from 0 to 5 over the three
    // fields. Labels carry accents and are read as UTF-8; the object names are plain ASCII.
    for (const auto &[nome, rotulo] : {std::pair{"EditProcod", "Código"}, std::pair{"EditProdes", "Descrição"}, std::pair{"EditProref", "Referência"}}) {
        auto *e = new QLineEdit(produto);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        m_edits.insert(e->objectName(), e);
        lp->addWidget(new QLabel(QString::fromUtf8(rotulo), produto), 0, c++);
        lp->addWidget(e, 0, c++);
    }
    layout->addWidget(produto);
    m_painel = new QGroupBox(corpo());
    // Constructing the layout on the panel installs it there; novoEdit later gets it back through
    // layout() and relies on it being a QGridLayout.
    new QGridLayout(m_painel);
    layout->addWidget(m_painel);
    Grade = new QTableWidget(corpo());
    Grade->setObjectName(QStringLiteral("DBGrid"));
    Grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(Grade, 1);
}

// Creates an edit of the panel and registers it three ways: by name for edit(), in
// m_controlesPainel for enabling and first focus, and as m_ultimoControle, which each call
// overwrites. The edit created last is therefore the one where Enter stores the row. A maximo of 0
// leaves the length at Qt's default.
QLineEdit *TFormProdutoAlternativo::novoEdit(QWidget *pai, const QString &nome, const QString &rotulo, int maximo, bool numerico)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(nome);
    if (maximo > 0) e->setMaxLength(maximo);
    if (numerico) TCompCtrl::Create(e)->SomenteNumeros();
    m_edits.insert(nome, e);
    m_controlesPainel << e;
    m_ultimoControle = e;
    auto *g = qobject_cast<QGridLayout *>(pai->layout());
    // The panel itself counts its fields in a dynamic property; an unset property reads as 0. Six
    // fields fit in a band of two grid rows, labels above edits: field 7 gives label row 2, edit
    // row 3, column 1.
    const int n = pai->property("zvCampos").toInt();
    pai->setProperty("zvCampos", n + 1);
    g->addWidget(new QLabel(rotulo, pai), (n / 6) * 2, n % 6);
    g->addWidget(e, (n / 6) * 2 + 1, n % 6);
    return e;
}

void TFormProdutoAlternativo::AbrirProduto(int procod)
{
    servico().Abrir(procod);
    mostrar();
}

// Redraws everything from the product in memory, after opening and after saving. With no product
// loaded the header is blanked rather than showing a code of 0. Half-typed panel contents are
// dropped.
void TFormProdutoAlternativo::mostrar()
{
    const Produto &p = DM.produto();
    const bool tem = DM.Edicao.estado() != TEdicaoProduto::Estado::Vazio;
    edit(QStringLiteral("EditProcod"))->setText(tem ? QString::number(p.procod) : QString());
    edit(QStringLiteral("EditProdes"))->setText(tem ? p.prodes : QString());
    edit(QStringLiteral("EditProref"))->setText(tem ? p.proref : QString());
    mostrarGrade();
    limparPainel();
    atualizarEstado();
}

void TFormProdutoAlternativo::atualizarEstado()
{
    const bool editando = DM.Edicao.editando();
    // Unlike tem in mostrar, this one is true only while consulting, so Alterar is off both with
    // no product and during an edit.
    const bool tem = DM.Edicao.estado() == TEdicaoProduto::Estado::Consulta;
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbAlterar"))) b->setEnabled(tem);
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbGravar"))) b->setEnabled(editando);
    // Searching is closed during an edit, since opening another product would replace the one
    // whose rows are being changed.
    if (QToolButton *b = BotaoBarra(this, QStringLiteral("tbBuscar"))) b->setEnabled(!editando);
    for (QWidget *w : m_controlesPainel) w->setEnabled(editando);
}

void TFormProdutoAlternativo::tbBuscarClick()
{
    if (DM.Edicao.editando()) return;
    ExecutarTratandoExcecao([this] {
        // A temporary edit without parent receives the code found by the search. Text that is
        // empty or not a number converts to 0 and opens nothing.
        QLineEdit codigo;
        if (PesquisarCodigoSemFonte({&codigo}, {}, TServicoProdutoBase::SQLPesquisa(), false) && codigo.text().toInt() > 0)
            AbrirProduto(codigo.text().toInt());
    });
}

// The right is checked first, then the state: an edit can start only from a consulted product. The
// panel is enabled before the focus moves, because a disabled widget cannot take it; the focus
// lands on the key.
void TFormProdutoAlternativo::tbAlterarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (DM.Edicao.estado() != TEdicaoProduto::Estado::Consulta) return;
    servico().Alterar();
    atualizarEstado();
    if (!m_controlesPainel.isEmpty()) m_controlesPainel.front()->setFocus();
}

// Saves the whole product after a confirmation. On success the window is redrawn from the product;
// on an error the message is shown and the redraw is skipped, so what is typed in the panel
// remains. Abortar ends the attempt without a message.
void TFormProdutoAlternativo::tbGravarClick()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!DM.Edicao.editando()) return;
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja salvar as alterações?"), tmConfirmacao) != mrYes) return;
    try {
        servico().Gravar();
        mostrar();
    } catch (const Abortar &) {
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

// Stores the panel as a row of the product in memory. gravarLinha throws when a check fails, which
// skips the refresh and the clearing, so the user can correct what was typed. On success the focus
// returns to the key, ready for the next row.
void TFormProdutoAlternativo::IncluirLinha()
{
    if (!DM.Edicao.editando()) return;
    try {
        gravarLinha();
        mostrarGrade();
        limparPainel();
        if (!m_controlesPainel.isEmpty()) m_controlesPainel.front()->setFocus();
    } catch (const ExcecaoCampoProduto &e) {
        // Translates the field named by the exception into its control. A name not listed is used
        // as a control name itself, which lets gravarLinha of the supplier window throw with
        // "EditFpeCod" directly.
        static const QMap<QString, QString> controles = {{QStringLiteral("uvedes"), QStringLiteral("EditUVEDes")},
                                                         {QStringLiteral("uvecodbar"), QStringLiteral("EditUVECodBar")},
                                                         {QStringLiteral("fpeforparcod"), QStringLiteral("EditFpeCod")},
                                                         {QStringLiteral("fpecodproforn"), QStringLiteral("EditFPEcodproforn")},
                                                         {QStringLiteral("fpemult"), QStringLiteral("EditFPEMult")}};
        if (QLineEdit *w = edit(controles.value(e.campo(), e.campo()))) w->setFocus();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

// A false answer from the confirmation keeps the window open and the base class is not told of the
// closing. The save offered there is the same tbGravarClick as the toolbar's.
void TFormProdutoAlternativo::FormClose(QObject *sender, TAcaoFechar &acao)
{
    if (!ConfirmarSaidaProduto(DM, servico(), [this] { tbGravarClick(); })) {
        acao = TAcaoFechar::caNone;
        return;
    }
    TFormBase::FormClose(sender, acao);
}

// Enter has a special meaning only during an edit and only in two places, the key and the last
// edit. Everywhere else the key goes on to the base class.
void TFormProdutoAlternativo::FormKeyPress(QObject *sender, QChar &tecla)
{
    if (tecla == QLatin1Char('\r') && DM.Edicao.editando()) {
        QWidget *foco = focusWidget();
        // Enter on the key of a listed row asks what to do with it; in the last control it keeps the row
        if (!m_controlesPainel.isEmpty() && foco == m_controlesPainel.front() && chaveExiste(chaveDigitada())) {
            // The key is blanked before the question opens, so the Enter is not handled a second
            // time. An answer other than mrAlterar or mrExcluir leaves both the row and the typed
            // key as they are.
            tecla = QChar();
            const QString resposta = PerguntarRegistroExistente();
            if (resposta == QLatin1String("mrAlterar")) carregarLinha(chaveDigitada());
            else if (resposta == QLatin1String("mrExcluir")) {
                ExecutarTratandoExcecao([this] {
                    excluirLinha(chaveDigitada());
                    mostrarGrade();
                    limparPainel();
                });
            }
            return;
        }
        if (foco == m_ultimoControle) {
            tecla = QChar();
            IncluirLinha();
            return;
        }
    }
    TFormBase::FormKeyPress(sender, tecla);
}

// ---------------------------------------------------------------- packagings

namespace {
// One panel field of a packaging: object name, label, the default offered on entry (empty for
// none) and the maximum length (0 for no limit set).
struct CampoEmbalagemAlternativa {
    const char *nome, *rotulo, *padrao;
    int maximo;
};
// The order of these 18 entries is shared with the grid headings and with the textos arrays of
// carregarLinha and mostrarGrade; moving an entry means moving its counterpart in all of them. The
// first must remain the description, which is the row's key, and the last is where Enter stores
// the row.
const CampoEmbalagemAlternativa kCamposUVE[] = {
    {"EditUVEDes", "Descrição", "", 20},        {"EditUVEUn", "UN", "UN", 2},           {"EditUVEMult", "Mult", "1", 0},
    {"EditUVEDiv", "Divisor", "1", 0},          {"EditUVECodBar", "Cod.Barras", "", 14}, {"EditUVEPesoLiq", "Peso Líq.", "0", 0},
    {"EditUVEPesoBruto", "Peso Bruto", "0", 0}, {"EditUVEAltura", "Altura", "0", 0},    {"EditUVELargura", "Largura", "0", 0},
    {"EditUVEProfundidade", "Profundidade", "0", 0}, {"EditUVEVolume", "Volume", "0", 0}, {"EditUVELitros", "Litros", "0", 0},
    {"EditUVEPercDifPreco", "%Dif.Pr", "0", 0}, {"EditUVEUsaQtdeFrac", "Vende Qtde Frac.", "N", 1}, {"EditUVEDispEtiq", "Disp.Etiq", "N", 1},
    {"EditUVEDispEntr", "Disp.Entr", "S", 1},   {"EditUVEDispVen", "Disp.Ven", "S", 1}, {"EditUVEDispFV", "Disp.FV", "S", 1},
};
} // namespace

TFormProdutoUVE::TFormProdutoUVE(QWidget *pai) : TFormProdutoAlternativo(QStringLiteral("Embalagem Alternativa de Produto"), pai)
{
    setObjectName(QStringLiteral("FormProdutoUVE"));
    for (const CampoEmbalagemAlternativa &c : kCamposUVE) {
        QLineEdit *e = novoEdit(m_painel, QString::fromLatin1(c.nome), QString::fromUtf8(c.rotulo), c.maximo);
        TCompCtrl::Create(e)->MaiusculasSemAcento();
        const QString padrao = QString::fromLatin1(c.padrao);
        // the default offered when the edit is entered empty
        if (!padrao.isEmpty())
            connect(qApp, &QApplication::focusChanged, e, [e, padrao](QWidget *, QWidget *agora) {
                if (agora == e && e->text().isEmpty()) {
                    e->setText(padrao);
                    e->selectAll();
                }
            });
    }
    Grade->setColumnCount(18);
    Grade->setHorizontalHeaderLabels({QStringLiteral("Descrição"), QStringLiteral("UN"), QStringLiteral("Mult"), QStringLiteral("Divisor"),
                                      QStringLiteral("Cod.Barras"), QStringLiteral("Peso Líq."), QStringLiteral("Peso Bruto"),
                                      QStringLiteral("Altura"), QStringLiteral("Largura"), QStringLiteral("Profundidade"), QStringLiteral("Volume"),
                                      QStringLiteral("Litros"), QStringLiteral("%Dif.Pr"), QStringLiteral("Vende  Qtde Frac."),
                                      QStringLiteral("Disp.Etiq"), QStringLiteral("Disp.Entr"), QStringLiteral("Disp.Ven"), QStringLiteral("Disp.FV")});
    atualizarEstado();
}

// The trimmed description identifies a packaging in this window; lookups trim the stored
// description too, so padding does not make two rows differ.
QString TFormProdutoUVE::chaveDigitada() const { return edit(QStringLiteral("EditUVEDes"))->text().trimmed(); }

bool TFormProdutoUVE::chaveExiste(const QString &chave) const
{
    for (const EmbalagemProduto &e : DM.FiltrarEmbalagens(QStringLiteral("A")))
        if (e.uvedes.trimmed() == chave) return true;
    return false;
}

// Fills the panel with the row of this description. textos follows kCamposUVE position by
// position: index 0 goes to EditUVEDes, index 4 to EditUVECodBar, index 17 to EditUVEDispFV.
void TFormProdutoUVE::carregarLinha(const QString &chave)
{
    for (const EmbalagemProduto &e : DM.FiltrarEmbalagens(QStringLiteral("A"))) {
        if (e.uvedes.trimmed() != chave) continue;
        const QString textos[] = {e.uvedes, e.uveun, textoValorAlternativo(e.uvemult), textoValorAlternativo(e.uvedivunit), e.uvecodbar,
                                  textoValorAlternativo(e.uvepesoliq), textoValorAlternativo(e.uvepesobruto), textoValorAlternativo(e.uvealtura),
                                  textoValorAlternativo(e.uvelargura), textoValorAlternativo(e.uveprofundidade), textoValorAlternativo(e.uvevolume),
                                  textoValorAlternativo(e.uvelitro), textoValorAlternativo(e.uvepercdifpreco), e.uvepermitirvendafracionada,
                                  e.uvedispetiq, e.uvedispentr, e.uvedispven, e.uvedispfv};
        int i = 0;
        for (const CampoEmbalagemAlternativa &c : kCamposUVE) edit(QString::fromLatin1(c.nome))->setText(textos[i++]);
    }
}

void TFormProdutoUVE::excluirLinha(const QString &chave) { DM.ExcluirEmbalagem(chave); }

// Builds a packaging from the panel, checks it, then replaces the row with the same description or
// appends a new one. The checks run before the list is touched, so one that throws leaves the list
// unchanged.
void TFormProdutoUVE::gravarLinha()
{
    const auto t = [this](const char *nome) { return edit(QString::fromLatin1(nome))->text().trimmed(); };
    const auto v = [&](const char *nome) { return valorTextoAlternativo(t(nome)); };
    // Accepts S or N in either case and falls back to the field's default otherwise: "s" becomes
    // "S", while a blank EditUVEDispEtiq becomes "N" and a blank EditUVEDispVen becomes "S".
    const auto sn = [&](const char *nome, const char *padrao) {
        const QString s = t(nome).toUpper();
        return s == QLatin1String("S") || s == QLatin1String("N") ? s : QString::fromLatin1(padrao);
    };
    EmbalagemProduto e;
    e.uvedes = t("EditUVEDes");
    e.uvetipo = QStringLiteral("A");
    // The defaults are applied again here because the panel offers them only when an edit receives
    // the focus; a field never entered is still blank. A blank multiplier or divisor must become
    // 1, whereas v() would give 0.
    e.uveun = t("EditUVEUn").isEmpty() ? QStringLiteral("UN") : t("EditUVEUn");
    e.uvemult = t("EditUVEMult").isEmpty() ? Decimal(1) : v("EditUVEMult");
    e.uvedivunit = t("EditUVEDiv").isEmpty() ? Decimal(1) : v("EditUVEDiv");
    e.uvecodbar = t("EditUVECodBar");
    e.uvepesoliq = v("EditUVEPesoLiq");
    e.uvepesobruto = v("EditUVEPesoBruto");
    e.uvealtura = v("EditUVEAltura");
    e.uvelargura = v("EditUVELargura");
    e.uveprofundidade = v("EditUVEProfundidade");
    e.uvevolume = v("EditUVEVolume");
    e.uvelitro = v("EditUVELitros");
    e.uvepercdifpreco = v("EditUVEPercDifPreco");
    e.uvepermitirvendafracionada = sn("EditUVEUsaQtdeFrac", "N");
    e.uvedispetiq = sn("EditUVEDispEtiq", "N");
    e.uvedispentr = sn("EditUVEDispEntr", "S");
    e.uvedispven = sn("EditUVEDispVen", "S");
    e.uvedispfv = sn("EditUVEDispFV", "S");
    DM.ValidarCodigoBarrasLista(e, QStringLiteral("A"));
    // The second argument tells the check which row is being replaced: its description when it
    // already exists, empty when the packaging is new.
    DM.ValidarDescricaoEmbalagem(e, chaveExiste(e.uvedes) ? e.uvedes : QString());
    DM.ValidarCodigoBarras(e);
    for (EmbalagemProduto &o : DM.produto().embalagens)
        if (o.uvetipo == QLatin1String("A") && o.uvedes.trimmed() == e.uvedes) {
            // The copy below overwrites the whole row, so the stored key is carried into e first;
            // otherwise the row would lose its identity.
            e.uvecod = o.uvecod;   // the row keeps its key
            o = e;
            return;
        }
    DM.produto().embalagens << e;
}

void TFormProdutoUVE::limparPainel()
{
    for (const CampoEmbalagemAlternativa &c : kCamposUVE) edit(QString::fromLatin1(c.nome))->clear();
}

// Rebuilds the grid from nothing, one line per packaging of type A. The 18 texts must match the
// headings set in the constructor and the bound of the loop below.
void TFormProdutoUVE::mostrarGrade()
{
    Grade->setRowCount(0);
    for (const EmbalagemProduto &e : DM.FiltrarEmbalagens(QStringLiteral("A"))) {
        const int l = Grade->rowCount();
        Grade->insertRow(l);
        const QString textos[] = {e.uvedes, e.uveun, textoValorAlternativo(e.uvemult), textoValorAlternativo(e.uvedivunit), e.uvecodbar,
                                  textoValorAlternativo(e.uvepesoliq), textoValorAlternativo(e.uvepesobruto), textoValorAlternativo(e.uvealtura),
                                  textoValorAlternativo(e.uvelargura), textoValorAlternativo(e.uveprofundidade), textoValorAlternativo(e.uvevolume),
                                  textoValorAlternativo(e.uvelitro), textoValorAlternativo(e.uvepercdifpreco), e.uvepermitirvendafracionada,
                                  e.uvedispetiq, e.uvedispentr, e.uvedispven, e.uvedispfv};
        for (int c = 0; c < 18; ++c) Grade->setItem(l, c, itemAlternativo(textos[c]));
    }
}

// ---------------------------------------------------------------- suppliers

namespace {
// Each line gives a charge's label, its value edit and its type combo. Constructor, carregarLinha
// and gravarLinha pair these lines by index with the combos, values and letters, so all of those
// lists keep the order freight, IPI, ST, other expenses, supplier's other expenses.
const char *const kValoresFPE[][3] = {{"Frete", "EditFPEPercValorFrete", "cbFPEFreteTipo"},
                                      {"IPI", "EditFPEPercValorIPI", "cbFPEIPITipo"},
                                      {"Subst. Tributária", "EditFPEPercValorST", "cbFPESTTipo"},
                                      {"Outras Desp.", "EditFPEPercValorOutrasDesp", "cbFPEOutrasDespTipo"},
                                      {"Outras Desp. Fornecedor", "EditFPEPercValorOutrasDespForn", "cbFPEOutrasDespFornTipo"}};
} // namespace

TFormProdutoFPE::TFormProdutoFPE(QWidget *pai) : TFormProdutoAlternativo(QStringLiteral("Fornecedor Alternativo de Produto"), pai)
{
    setObjectName(QStringLiteral("FormProdutoFPE"));
    // Added first, which makes the supplier code the key that FormKeyPress watches.
    QLineEdit *codigo = novoEdit(m_painel, QStringLiteral("EditFpeCod"), QStringLiteral("Fornecedor"), 8, true);
    QLineEdit *nome = novoEdit(m_painel, QStringLiteral("EditFPEDes"), QString());
    // The name is display only: it is looked up from the code, and without a focus policy neither
    // Tab nor a click stops on it.
    nome->setReadOnly(true);
    nome->setFocusPolicy(Qt::NoFocus);
    // Shows the supplier's name once the code is finished. The join with forn limits the lookup to
    // registered suppliers, so a code found only in par gives no row. Blank or zero clears the
    // name without a query.
    connect(codigo, &QLineEdit::editingFinished, this, [codigo, nome] {
        const int c = codigo->text().toInt();
        nome->setText(c > 0 ? ValorTexto(SelecionarValor(QStringLiteral("select pardes from par join forn on forparcod = parcod where parcod=:0"), c))
                            : QString());
    });
    novoEdit(m_painel, QStringLiteral("EditFPEcodproforn"), QStringLiteral("Código do Produto"), 50);
    // Nine digits keep the number within an int: 999999999 is below 2147483647.
    novoEdit(m_painel, QStringLiteral("EditFPEqtMaster"), QStringLiteral("Qt. Master"), 9, true);
    novoEdit(m_painel, QStringLiteral("EditFPEMult"), QStringLiteral("Multiplicador"), 0, true);
    // Addresses of the combo members, so the loop can fill each one by index.
    QComboBox **destinos[] = {&cbFPEFreteTipo, &cbFPEIPITipo, &cbFPESTTipo, &cbFPEOutrasDespTipo, &cbFPEOutrasDespFornTipo};
    int i = 0;
    for (const auto &v : kValoresFPE) {
        auto *combo = new QComboBox(m_painel);
        combo->setObjectName(QString::fromLatin1(v[2]));
        combo->addItems({QStringLiteral("Percentual"), QStringLiteral("Valor")});
        // The combo is enabled and disabled with the panel but does not become m_ultimoControle;
        // the value edit created after it does.
        m_controlesPainel << combo;
        *destinos[i++] = combo;
        auto *g = qobject_cast<QGridLayout *>(m_painel->layout());
        // Takes a place from the same counter as novoEdit. Five fields come before, so the first
        // combo has n = 5 and lands in rows 0 and 1, column 5; its value edit has n = 6 and starts
        // the next band at row 2, column 0.
        const int n = m_painel->property("zvCampos").toInt();
        m_painel->setProperty("zvCampos", n + 1);
        g->addWidget(new QLabel(QString::fromUtf8(v[0]) + QStringLiteral(" - Tipo"), m_painel), (n / 6) * 2, n % 6);
        g->addWidget(combo, (n / 6) * 2 + 1, n % 6);
        novoEdit(m_painel, QString::fromLatin1(v[1]), QStringLiteral("Valor/Perc"));
    }
    Grade->setColumnCount(15);
    Grade->setHorizontalHeaderLabels({QStringLiteral("Cód.Fornecedor"), QStringLiteral("Razão Fornecedor"), QStringLiteral("Cód.Prod.Fornecedor"),
                                      QStringLiteral("Qt. Master"), QStringLiteral("Multiplicador"), QStringLiteral("Frete"), QStringLiteral("Tipo"),
                                      QStringLiteral("IPI"), QStringLiteral("Tipo"), QStringLiteral("ST"), QStringLiteral("Tipo"),
                                      QStringLiteral("Outras Desp."), QStringLiteral("Tipo"), QStringLiteral("Outras Desp. Forn."), QStringLiteral("Tipo")});
    atualizarEstado();
}

// Reads the members at each call, in the order of kValoresFPE, so it is usable only after the
// constructor has created the combos.
QList<QComboBox *> TFormProdutoFPE::tipos() const
{
    return {cbFPEFreteTipo, cbFPEIPITipo, cbFPESTTipo, cbFPEOutrasDespTipo, cbFPEOutrasDespFornTipo};
}

QString TFormProdutoFPE::chaveDigitada() const { return edit(QStringLiteral("EditFpeCod"))->text().trimmed(); }

// The key is compared as text with the stored number written out, so "12" matches supplier 12 but
// "012" does not. Only links of type A are looked at.
bool TFormProdutoFPE::chaveExiste(const QString &chave) const
{
    for (const FornecedorProduto &f : DM.FiltrarFornecedores(QStringLiteral("A")))
        if (QString::number(f.fpeforparcod) == chave) return true;
    return false;
}

// Fills the panel from the supplier's link. The code edit is not written because the key passed in
// was read from it.
void TFormProdutoFPE::carregarLinha(const QString &chave)
{
    for (const FornecedorProduto &f : DM.FiltrarFornecedores(QStringLiteral("A"))) {
        if (QString::number(f.fpeforparcod) != chave) continue;
        // A link without values is shown like one whose values are all unset: blank edits, and
        // combos set from the default letters.
        const ValoresFornecedor v = f.valores.value_or(ValoresFornecedor());
        edit(QStringLiteral("EditFPEcodproforn"))->setText(f.fpecodproforn);
        edit(QStringLiteral("EditFPEqtMaster"))->setText(QString::number(f.fpeqtmaster));
        edit(QStringLiteral("EditFPEMult"))->setText(textoValorAlternativo(f.fpemult));
        const std::optional<Decimal> valores[] = {v.fpefrete, v.fpeipi, v.fpest, v.fpeoutrasdesp, v.fpeoutrasdespforn};
        const QString letras[] = {v.fpefretetipovalor, v.fpeipitipovalor, v.fpesttipovalor, v.fpeoutrasdesptipovalor, v.fpeoutrasdespforntipovalor};
        for (int i = 0; i < 5; ++i) {
            edit(QString::fromLatin1(kValoresFPE[i][1]))->setText(textoValorAlternativo(valores[i]));
            tipos()[i]->setCurrentIndex(TipoValorParaItem(letras[i]));
        }
    }
}

void TFormProdutoFPE::excluirLinha(const QString &chave) { DM.Edicao.ExcluirFornecedor(chave.toInt()); }

// Builds an alternative link from the panel, checks it, then replaces the link of that supplier or
// appends one. Whatever throws does so before the list changes.
void TFormProdutoFPE::gravarLinha()
{
    const auto t = [this](const char *nome) { return edit(QString::fromLatin1(nome))->text().trimmed(); };
    FornecedorProduto f;
    f.fpeforparcod = t("EditFpeCod").toInt();
    f.fpetipo = QStringLiteral("A");
    f.fpecodproforn = t("EditFPEcodproforn");
    // A blank master quantity means 1, while a blank multiplier becomes 0 on the next line and
    // goes to the check in that form.
    f.fpeqtmaster = t("EditFPEqtMaster").isEmpty() ? 1 : t("EditFPEqtMaster").toInt();
    f.fpemult = valorTextoAlternativo(t("EditFPEMult"));
    ValoresFornecedor v;
    // Pointers into v let one loop fill five separate members; index 2, for example, takes
    // EditFPEPercValorST and cbFPESTTipo into fpest and fpesttipovalor.
    std::optional<Decimal> *valores[] = {&v.fpefrete, &v.fpeipi, &v.fpest, &v.fpeoutrasdesp, &v.fpeoutrasdespforn};
    QString *letras[] = {&v.fpefretetipovalor, &v.fpeipitipovalor, &v.fpesttipovalor, &v.fpeoutrasdesptipovalor, &v.fpeoutrasdespforntipovalor};
    for (int i = 0; i < 5; ++i) {
        *valores[i] = valorOuNuloAlternativo(t(kValoresFPE[i][1]));
        *letras[i] = ItemParaTipoValor(tipos()[i]->currentIndex());
    }
    f.valores = v;
    // the principal link of this supplier stays principal: it is not an alternative one
    for (const FornecedorProduto &o : DM.produto().fornecedores)
        if (o.fpeforparcod == f.fpeforparcod && o.fpetipo == QLatin1String("P"))
            throw ExcecaoCampoProduto(QStringLiteral("O fornecedor: ") + QString::number(o.fpeforparcod) + QStringLiteral(" já é o fornecedor principal."),
                                      QStringLiteral("EditFpeCod"));
    // The flag is true when no alternative link of this supplier exists yet, that is, when a row
    // is being added rather than replaced.
    DM.ValidarFornecedor(f, !chaveExiste(QString::number(f.fpeforparcod)));
    // Matching on the code alone is enough here: a principal link with this code has already been
    // refused above, so it cannot be overwritten.
    for (FornecedorProduto &o : DM.produto().fornecedores)
        if (o.fpeforparcod == f.fpeforparcod) {
            o = f;
            return;
        }
    DM.produto().fornecedores << f;
}

// Combos have no blank state, so they return to the first item, "Percentual". The name is cleared
// here explicitly, since clearing the code by program does not emit editingFinished.
void TFormProdutoFPE::limparPainel()
{
    for (const QString &n : {QStringLiteral("EditFpeCod"), QStringLiteral("EditFPEDes"), QStringLiteral("EditFPEcodproforn"),
                             QStringLiteral("EditFPEqtMaster"), QStringLiteral("EditFPEMult")})
        edit(n)->clear();
    for (const auto &v : kValoresFPE) edit(QString::fromLatin1(v[1]))->clear();
    for (QComboBox *c : tipos()) c->setCurrentIndex(0);
}

// Rebuilds the grid from the alternative links. The link holds only the supplier's code, so the
// name costs one query per line. The 15 texts follow the constructor's headings, each charge as
// value then type letter; an unset value gives an empty cell.
void TFormProdutoFPE::mostrarGrade()
{
    Grade->setRowCount(0);
    for (const FornecedorProduto &f : DM.FiltrarFornecedores(QStringLiteral("A"))) {
        const int l = Grade->rowCount();
        Grade->insertRow(l);
        const ValoresFornecedor v = f.valores.value_or(ValoresFornecedor());
        const QString textos[] = {QString::number(f.fpeforparcod),
                                  ValorTexto(SelecionarValor(QStringLiteral("select pardes from par where parcod = :0"), f.fpeforparcod)),
                                  f.fpecodproforn, QString::number(f.fpeqtmaster), textoValorAlternativo(f.fpemult),
                                  textoValorAlternativo(v.fpefrete), v.fpefretetipovalor, textoValorAlternativo(v.fpeipi), v.fpeipitipovalor,
                                  textoValorAlternativo(v.fpest), v.fpesttipovalor, textoValorAlternativo(v.fpeoutrasdesp), v.fpeoutrasdesptipovalor,
                                  textoValorAlternativo(v.fpeoutrasdespforn), v.fpeoutrasdespforntipovalor};
        for (int c = 0; c < 15; ++c) Grade->setItem(l, c, itemAlternativo(textos[c]));
    }
}
