/*
 * Builds the dialogs that break one product's price into costs, taxes, margins and final price,
 * and lets the user change the inputs. The base class makes rows of edits registered by name in
 * m_edits; derived constructors choose the rows and end with concluir, which wires what exists by
 * then. Abrir loads a price line into Composicao and shows it. Afterwards, leaving an edit or
 * clicking a check box, radio button or %/$ button updates Composicao, which recalculates, and
 * Mostrar writes the results back. Shared names tie the edits to the values in Composicao.
 */
#include "pricing/formation/FormPrecoItem.h"

#include "framework/core/Aplicacao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/HabilitacaoControles.h"

#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedBarSeries>
#include <QToolButton>
#include <QVBoxLayout>

// Watches the two edits of a percentage/value pair and remembers whether the user typed in either.
// textEdited fires for typing but not for setText, so the texts written by Mostrar don't count as
// a change. The object belongs to dono, and Base is null when the layout has no edit of that name.
TPercValorEdits::TPercValorEdits(QLineEdit *percentual, QLineEdit *valor, QLineEdit *base, QObject *dono)
    : QObject(dono), Percentual(percentual), Valor(valor), Base(base)
{
    for (QLineEdit *e : {percentual, valor}) connect(e, &QLineEdit::textEdited, this, [this] { Alterado = true; });
}

// Creates what the layouts have in common, the simulation label and the two buttons, but places
// none of it: concluir does that once the derived constructor has built its columns.
TFormPrecoItemBase::TFormPrecoItemBase(TLayoutPrecoItem layout, const QString &titulo, QWidget *pai) : QDialog(pai), Composicao(layout)
{
    setWindowTitle(titulo);
    setWindowFlag(Qt::Window);
    lbSimulacao = new QLabel(layout == TLayoutPrecoItem::Antigo || layout == TLayoutPrecoItem::Livro ? QStringLiteral("**** SIMULAÇÃO ****") : QStringLiteral("**** MODO DE SIMULAÇÃO ****"),
                             this);
    lbSimulacao->setObjectName(QStringLiteral("lbSimulacao"));
    lbSimulacao->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    // Stays hidden until Abrir knows whether the price may be saved.
    lbSimulacao->hide();
    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbOK->setObjectName(QStringLiteral("bbOK"));
    BitBtn1 = new QPushButton(QStringLiteral("&Cancelar"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    connect(bbOK, &QPushButton::clicked, this, [this] {
        Confirmado = true;
        accept();
    });
    // Confirmado has to be cleared explicitly, because eventFilter sets it on a key press,
    // including the one that activates this button from the keyboard.
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Confirmado = false;
        reject();
    });
}

// Returns null for a name the layout doesn't have. The blocks shared by several layouts rely on
// this to skip absent edits.
QLineEdit *TFormPrecoItemBase::Edit(const QString &nome) const { return m_edits.value(nome); }

// The group gets a QGridLayout right away, because linha casts the group's layout to that type
// without checking.
QWidget *TFormPrecoItemBase::grupo(const QString &titulo, QVBoxLayout *destino)
{
    auto *g = new QGroupBox(titulo, this);
    new QGridLayout(g);
    destino->addWidget(g);
    return g;
}

// Adds one row: the label in column 0, the edits from column 1 on, and extra in the column after
// the last one. An empty name leaves its column blank, so {"", "EditVlCompra"} puts the edit in
// column 2, under the values of the rows that also have a percentage in column 1.
void TFormPrecoItemBase::linha(QWidget *g, const QString &rotulo, const QStringList &edits, QWidget *extra)
{
    auto *grade = static_cast<QGridLayout *>(g->layout());
    // rowCount() is the index just past the last row, so each call appends below what is already
    // there.
    const int r = grade->rowCount();
    grade->addWidget(new QLabel(rotulo, g), r, 0);
    int c = 1;
    for (const QString &n : edits) {
        if (n.isEmpty()) {
            ++c;
            continue;
        }
        auto *e = new QLineEdit(g);
        e->setObjectName(n);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
        // The map key and the objectName are the same string; SairEdit goes from the edit back to
        // its value in Composicao through it. A name must be used once per dialog, as a second
        // insert would replace the first edit in the map.
        m_edits.insert(n, e);
        grade->addWidget(e, r, c++);
    }
    if (extra) {
        extra->setParent(g);
        grade->addWidget(extra, r, c);
    }
}

// Makes a button that switches an expense between percentage ("%") and amount ("$"). It is
// registered under its name because AlternarBotaoFPE and Abrir look the buttons up there, and its
// text is what holds the state.
QToolButton *TFormPrecoItemBase::botaoFPE(const char *nome)
{
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(QStringLiteral("%"));
    BotoesFPE.insert(b->objectName(), b);
    connect(b, &QToolButton::clicked, this, [this, b] { AlternarBotaoFPE(b); });
    return b;
}

// Brings the edits in line with the check boxes that govern them. A null box means the layout
// doesn't offer the option, and its edits are then left as they are.
void TFormPrecoItemBase::aplicarHabilitacao()
{
    // Turns names into the edits that exist, so one list can cover layouts that have just some of
    // them.
    auto edits = [this](std::initializer_list<const char *> nomes) {
        QList<QWidget *> r;
        for (const char *n : nomes)
            if (QLineEdit *e = Edit(QString::fromLatin1(n))) r << e;
        return r;
    };
    const QColor janela = palette().color(QPalette::Window), info = palette().color(QPalette::ToolTipBase);
    if (cbAproveitaCred)
        HabilitarControlesCor(edits({"EditFinalPercCredICMS", "EditFinalVlCredICMS", "EditPercCredICMS", "EditVlCredICMS", "EditPercBenefICMS",
                                     "EditVlBenefICMS"}),
                              cbAproveitaCred->isChecked(), janela);
    if (cbAproveitaCredPisCofins)
        HabilitarControlesCor(edits({"EditPercCredPisCofins", "EditVlCredPisCofins"}), cbAproveitaCredPisCofins->isChecked(), janela);
    if (cbAproveitaCredIPI) HabilitarControlesCor(edits({"EditPercCredIPI", "EditVlCredIPI"}), cbAproveitaCredIPI->isChecked(), janela);
    // The one IBS box governs both the municipal and the state rows, for the ideal (PI) and the
    // current (PA) price alike.
    if (cbCalcIBS)
        HabilitarControlesCor(edits({"EditPIPercIBSMun", "EditPIVlIBSMun", "EditPAPercIBSMun", "EditPAVlIBSMun", "EditPIPercIBSUF", "EditPIVlIBSUF",
                                     "EditPAPercIBSUF", "EditPAVlIBSUF"}),
                              cbCalcIBS->isChecked(), info);
    if (cbCalcCBS)
        HabilitarControlesCor(edits({"EditPIPercCBS", "EditPIVlCBS", "EditPAPercCBS", "EditPAVlCBS"}), cbCalcCBS->isChecked(), info);
}

// Flips the button's text and then derives the flags of Composicao from the texts of all
// registered buttons, so flags and captions can't drift apart. For example, turning
// bbValorFPEFrete to "$" makes PercFrete false and leaves the others as their buttons show.
void TFormPrecoItemBase::AlternarBotaoFPE(QToolButton *b)
{
    b->setText(b->text() == QLatin1String("%") ? QStringLiteral("$") : QStringLiteral("%"));
    aplicarHabilitacao();
    // A layout without the button works in percentage. contains must be tested first: operator[]
    // on a missing name would insert a null pointer, and the text() call would then go through it.
    Composicao.PercFrete = !BotoesFPE.contains(QStringLiteral("bbValorFPEFrete")) || BotoesFPE[QStringLiteral("bbValorFPEFrete")]->text() == QLatin1String("%");
    Composicao.PercIPI = !BotoesFPE.contains(QStringLiteral("bbValorFPEIPI")) || BotoesFPE[QStringLiteral("bbValorFPEIPI")]->text() == QLatin1String("%");
    Composicao.PercST = !BotoesFPE.contains(QStringLiteral("bbValorFPEST")) || BotoesFPE[QStringLiteral("bbValorFPEST")]->text() == QLatin1String("%");
    Composicao.PercOutrasDesp =
        !BotoesFPE.contains(QStringLiteral("bbValorFPEOutrasDesp")) || BotoesFPE[QStringLiteral("bbValorFPEOutrasDesp")]->text() == QLatin1String("%");
    Composicao.PercOutrasDespForn = !BotoesFPE.contains(QStringLiteral("bbValorFPEOutrasDespCompra"))
                                    || BotoesFPE[QStringLiteral("bbValorFPEOutrasDespCompra")]->text() == QLatin1String("%");
    // If the recalculation throws, Mostrar is skipped and the edits keep the previous figures.
    ExecutarTratandoExcecao([this] {
        Composicao.Recalcular();
        Mostrar();
    });
}

// Decides which edits accept typing and connects everything that triggers a recalculation. It
// works on what is already in m_edits, the check box pointers and rgAprValores, so controls
// created after it stay unconnected.
void TFormPrecoItemBase::ligarControles()
{
    // edits the user types in: the pairs' sides and the plain inputs of the layout
    for (const TParPercValor &p : Composicao.pares())
        for (const QString &n : {p.perc, p.valor})
            if (!n.startsWith(QLatin1String("EditFinal"))) m_editaveis.insert(n);
    // Whatever is not listed as editable is a result and becomes read-only. It gets neither
    // validator nor event filter, so leaving it never reaches SairEdit.
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it) {
        QLineEdit *e = it.value();
        const bool editavel = m_editaveis.contains(it.key());
        e->setReadOnly(!editavel);
        if (editavel) {
            // Accepts an optional minus, digits with dots, and at most one comma with decimals:
            // "-1.234,56" passes, "1,2,3" can't be typed. An empty text is also accepted.
            e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.]*,?[0-9]*")), e));
            e->installEventFilter(this);
        }
    }
    // the pairs
    for (const TParPercValor &p : Composicao.pares())
        if (Edit(p.perc) && Edit(p.valor)) Pares << new TPercValorEdits(Edit(p.perc), Edit(p.valor), Edit(p.base), this);
    // Copies all options from the controls into Composicao before recalculating, so it doesn't
    // matter which control was clicked.
    auto recalcular = [this] {
        ExecutarTratandoExcecao([this] {
            // A missing credit box counts as "not taken", whereas a missing IBS or CBS box counts
            // as "calculated". In TFormPrecoItemold, which has no cbCalcIBS, CalcIBS is therefore
            // true.
            Composicao.AproveitaCredICMS = cbAproveitaCred && cbAproveitaCred->isChecked();
            Composicao.AproveitaCredPisCofins = cbAproveitaCredPisCofins && cbAproveitaCredPisCofins->isChecked();
            Composicao.AproveitaCredIPI = cbAproveitaCredIPI && cbAproveitaCredIPI->isChecked();
            Composicao.CalcIBS = !cbCalcIBS || cbCalcIBS->isChecked();
            Composicao.CalcCBS = !cbCalcCBS || cbCalcCBS->isChecked();
            // Apresentacao is the position of the chosen button in rgAprValores, so its meaning
            // depends on the options montarApresentacao created.
            for (int i = 0; i < rgAprValores.size(); ++i)
                if (rgAprValores[i]->isChecked()) Composicao.Apresentacao = i;
            aplicarHabilitacao();
            Composicao.Recalcular();
            Mostrar();
        });
    };
    // clicked is emitted for user action and not for setChecked, so Abrir can set the boxes
    // without starting a recalculation for each one.
    for (QCheckBox *c : {cbAproveitaCred, cbAproveitaCredPisCofins, cbAproveitaCredIPI, cbCalcIBS, cbCalcCBS})
        if (c) connect(c, &QCheckBox::clicked, this, recalcular);
    for (QRadioButton *r : rgAprValores) connect(r, &QRadioButton::clicked, this, recalcular);
    // The buttons are filtered as well, so that a key pressed while one of them has the focus is
    // noticed too.
    for (QPushButton *b : {bbOK, BitBtn1}) b->installEventFilter(this);
}

// Writes the state of Composicao into all edits, whichever input changed, since one input can move
// many results. aposRecalcular runs last, as the hook for a layout that shows more than edits.
void TFormPrecoItemBase::Mostrar()
{
    for (auto it = m_edits.begin(); it != m_edits.end(); ++it) {
        QLineEdit *e = it.value();
        // Keeps these writes from being announced as text changes to anything connected to the
        // edit.
        const QSignalBlocker bloqueio(e);
        // Names without a value in Composicao keep their text; this is how what Abrir writes
        // directly, such as the product description, survives a recalculation.
        e->setText(Composicao.valores().count(it.key()) ? Composicao.texto(it.key()) : e->text());
        QPalette p = e->palette();
        // Black is set explicitly, so an edit that was red loses the colour once its name leaves
        // Vermelhos.
        p.setColor(QPalette::Text, Composicao.Vermelhos.count(it.key()) ? Qt::red : Qt::black);
        e->setPalette(p);
    }
    aposRecalcular();
}

// Takes the typed text into Composicao when the focus leaves an edit, picks the calculation that
// fits the edit, and shows the result. It reads m_textoAoEntrar and the Alterado flags, which
// eventFilter prepares when the edit gains the focus.
void TFormPrecoItemBase::SairEdit(QLineEdit *e)
{
    if (!e || !m_editaveis.contains(e->objectName())) return;
    const QString nome = e->objectName();
    if (!e->isReadOnly()) RestaurarCorCampo(e);
    ExecutarTratandoExcecao([this, e, nome] {
        for (TPercValorEdits *p : Pares) {
            if (p->Percentual != e && p->Valor != e) continue;
            // Tabbing through a pair without typing changes nothing. Otherwise the formatted text
            // on screen would be fed back as if it were a new input.
            if (!p->Alterado) return;
            p->Alterado = false;
            Composicao.digitar(nome, e->text());
            const TParPercValor *par = Composicao.parDe(nome);
            // The side typed in is the one that rules: leaving the percentage runs sairPercentual,
            // leaving the value runs sairValor. The pair is found by name, as Pares was built from
            // the same Composicao.pares() list.
            if (p->Percentual == e) Composicao.sairPercentual(*par);
            else Composicao.sairValor(*par);
            Mostrar();
            return;
        }
        // Edits outside the pairs have no Alterado flag, so a change is detected by comparing with
        // the text on entry. It matters for the purchase value and the customs value, which have a
        // calculation of their own; the remaining edits just recalculate.
        const bool mudou = e->text() != m_textoAoEntrar;
        Composicao.digitar(nome, e->text());
        if (nome == QLatin1String("EditVlCompra") && mudou) Composicao.alterarValorCompra();
        else if (nome == QLatin1String("EditVlAduaneiro") && mudou) Composicao.alterarValorAduaneiro();
        else Composicao.Recalcular();
        Mostrar();
    });
}

// Follows the focus and the keys of the editable edits and the two buttons. The event is passed on
// in every case, so the control still handles it normally.
bool TFormPrecoItemBase::eventFilter(QObject *objeto, QEvent *evento)
{
    if (auto *e = qobject_cast<QLineEdit *>(objeto)) {
        if (evento->type() == QEvent::FocusIn) {
            // One remembered text is enough for all edits, because one has the focus at a time. Qt
            // delivers the focus-out of the old edit before the focus-in of the new one, so the
            // text kept here already reflects the recalculation SairEdit has just made.
            m_textoAoEntrar = e->text();
            for (TPercValorEdits *p : Pares)
                if (p->Percentual == e || p->Valor == e) p->Alterado = false;
            // An edit can be filtered and still be read-only, because a constructor may lock it
            // after ligarControles; such an edit isn't highlighted.
            if (!e->isReadOnly()) DestacarCampo(e);
        } else if (evento->type() == QEvent::FocusOut) {
            SairEdit(e);
        }
    }
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        // While the dialog is open Confirmado also means "a key was used here", which
        // keyPressEvent consults on Escape. The buttons then set its final value.
        if (k->key() != Qt::Key_Escape) Confirmado = true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFormPrecoItemBase::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        if (!bbOK->isEnabled() && Confirmado
            && MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) != mrYes)
            return;
        // Earlier keys have probably set the flag, so it is cleared before closing; otherwise the
        // caller would see a confirmed dialog after Escape.
        Confirmado = false;
        reject();
        return;
    }
    // Enter moves on like Tab. The focus change is also what makes SairEdit take the typed value,
    // and QDialog doesn't get the chance to press a default button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    Confirmado = true;
    QDialog::keyPressEvent(e);
}

// Fills the dialog for one price line. The order matters: the tax regime and the ST function go
// into Composicao before Carregar, the boxes and %/$ captions are set from what Carregar left
// there, and the enabling and the display come last because they depend on both. Without
// podeGravar the dialog is a simulation, with OK disabled and the red label shown.
void TFormPrecoItemBase::Abrir(const TLinhaPrecificacao &l, int empresa, bool podeGravar)
{
    m_empresa = empresa;
    bbOK->setEnabled(podeGravar);
    lbSimulacao->setVisible(!podeGravar);
    // Writes to an edit if the layout has it. These texts go straight to the screen and not
    // through Composicao.
    auto texto = [this](const char *n, const QString &t) {
        if (QLineEdit *e = Edit(QString::fromLatin1(n))) e->setText(t);
    };
    texto("EditProcod", QString::number(l.procod));
    texto("EditProDes", l.prodes);
    texto("EditUveDes", l.uvedes);
    texto("EditLPCod", QString::number(l.lpcod));
    texto("EditLPDes", l.lpdes);
    texto("EditLPUF", l.lpuf);
    // the last entry of the product in the current company
    auto q = AbrirConsulta(QStringLiteral("select estdtultentr, estnfultentr, estserieultentr, estforparcodultentr, pardes from est "
                                          "left join par on parcod = estforparcodultentr where estempparcod = :0 and estprocod = :1"),
                           {empresa, l.procod});
    // A product with no est row in this company has nothing to show here, so the edits are not
    // touched.
    if (!q->eof()) {
        texto("EditUltEntrData", q->data(QStringLiteral("estdtultentr")).toString(QStringLiteral("dd/MM/yyyy")));
        texto("EditUltEntrNFNum", q->texto(QStringLiteral("estnfultentr")));
        texto("EditUltEntrNFSerie", q->texto(QStringLiteral("estserieultentr")));
        texto("EditUltEntrNFParCod", q->texto(QStringLiteral("estforparcodultentr")));
        texto("EditUltEntrPardes", q->texto(QStringLiteral("pardes")));
    }
    // A company whose regime is null counts as regime 1.
    Composicao.RegimeTributario = ValorInteiro(SelecionarValor(QStringLiteral("select coalesce(empregtribcod, 1) from emp where empparcod = :0"), empresa));
    if (Composicao.Layout == TLayoutPrecoItem::Atual) {
        // The function stored in Composicao.ST is called again on later recalculations, after this
        // method has returned. It therefore captures plain copies of the numbers and not the
        // reference l.
        const int livro = l.lpcod, produto = l.procod;
        Composicao.ST = [empresa, livro, produto](const Decimal &preco) {
            const QVariantList r = SelecionarValor(QStringLiteral("select * from f_retornar_st(:0, :1, :2, :3, 1.0000)"),
                                                   {empresa, livro, produto, QVariant::fromValue(preco.arredondadoPar(4))})
                                       .toList();
            // The second and third columns of the database function's row form the result. An
            // answer with fewer than three columns gives a default pair, so r[1] and r[2] are
            // never read out of range.
            return r.size() >= 3 ? std::pair{ValorDecimal(r[1]), ValorDecimal(r[2])} : std::pair<Decimal, Decimal>{};
        };
    }
    Composicao.Carregar(l);
    // The boxes show what Carregar decided for this line, and setChecked doesn't fire the clicked
    // handler. A null pointer means the layout has no such box.
    if (cbAproveitaCred) cbAproveitaCred->setChecked(Composicao.AproveitaCredICMS);
    if (cbAproveitaCredPisCofins) cbAproveitaCredPisCofins->setChecked(Composicao.AproveitaCredPisCofins);
    if (cbAproveitaCredIPI) cbAproveitaCredIPI->setChecked(Composicao.AproveitaCredIPI);
    // The reverse of AlternarBotaoFPE: here the flags set the captions. Without this step the
    // first click on any button would overwrite the loaded flags with the captions' old state.
    const std::pair<const char *, bool> botoes[] = {{"bbValorFPEFrete", Composicao.PercFrete}, {"bbValorFPEIPI", Composicao.PercIPI},
                                                     {"bbValorFPEST", Composicao.PercST}, {"bbValorFPEOutrasDesp", Composicao.PercOutrasDesp},
                                                     {"bbValorFPEOutrasDespCompra", Composicao.PercOutrasDespForn}};
    for (const auto &[n, perc] : botoes)
        if (QToolButton *b = BotoesFPE.value(QString::fromLatin1(n))) b->setText(perc ? QStringLiteral("%") : QStringLiteral("$"));
    aplicarHabilitacao();
    Mostrar();
    if (QLineEdit *e = Edit(QStringLiteral("EditVlCompra"))) e->setFocus();
}

namespace {

// A "?" button that shows a message. The text comes from a function called at the click, so it
// carries the figures of that moment and not those of construction. The connection is bound to pai
// and ends with it.
QToolButton *botaoInfo(QWidget *pai, const std::function<QString()> &texto)
{
    auto *b = new QToolButton(pai);
    b->setText(QStringLiteral("?"));
    QObject::connect(b, &QToolButton::clicked, pai, [texto] { MostrarMensagem(texto(), tmInformacao); });
    return b;
}

} // namespace

// Boxes start checked. They are created before ligarControles connects them, so this sets off no
// recalculation.
QCheckBox *TFormPrecoItemBase::caixa(QWidget *pai, const char *nome, const QString &rotulo)
{
    auto *c = new QCheckBox(rotulo, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->setChecked(true);
    return c;
}

// ---- blocks shared by the layouts

void TFormPrecoItemBase::montarColunas(QVBoxLayout *&esquerda, QVBoxLayout *&meio, QVBoxLayout *&direita)
{
    // Giving this as parent makes the row the dialog's own layout, and a widget can have just one;
    // a dialog that arranges its columns differently must not call this as well.
    auto *raiz = new QHBoxLayout(this);
    esquerda = new QVBoxLayout;
    meio = new QVBoxLayout;
    direita = new QVBoxLayout;
    raiz->addLayout(esquerda);
    raiz->addLayout(meio);
    raiz->addLayout(direita);
}

// Builds the product, book, last entry and entry cost groups in the left column. It returns the
// last of them, so that the caller can continue the same grid with the credits.
QWidget *TFormPrecoItemBase::montarCustosEntrada(QVBoxLayout *esquerda, bool valorAduaneiro, const std::function<QWidget *()> &aoLadoOutrasDesp)
{
    QWidget *g = grupo(QStringLiteral("Produto"), esquerda);
    linha(g, QStringLiteral("Código"), {QStringLiteral("EditProcod"), QStringLiteral("EditProDes"), QStringLiteral("EditUveDes")});
    g = grupo(QStringLiteral("Livro"), esquerda);
    linha(g, QStringLiteral("Código"), {QStringLiteral("EditLPCod"), QStringLiteral("EditLPDes"), QStringLiteral("EditLPUF")});
    g = grupo(QStringLiteral("Dados Última Entrada"), esquerda);
    linha(g, QStringLiteral("Dt. Nota"), {QStringLiteral("EditUltEntrData"), QStringLiteral("EditUltEntrNFNum"), QStringLiteral("EditUltEntrNFSerie")});
    linha(g, QStringLiteral("Fornecedor"), {QStringLiteral("EditUltEntrNFParCod"), QStringLiteral("EditUltEntrPardes")});
    g = grupo(QStringLiteral("Custos/Créditos ( Entrada )"), esquerda);
    // The empty name skips the percentage column, as the purchase value is the amount itself.
    linha(g, QStringLiteral("Valor Compra"), {QString(), QStringLiteral("EditVlCompra")});
    linha(g, QStringLiteral("+Frete NF"), {QStringLiteral("EditPercFreteNFEntrada"), QStringLiteral("EditVlFreteNFEntrada")}, botaoFPE("bbValorFPEFrete"));
    if (valorAduaneiro) linha(g, QStringLiteral("Valor Aduaneiro"), {QString(), QStringLiteral("EditVlAduaneiro")});
    linha(g, QStringLiteral("+IPI"), {QStringLiteral("EditPercIPIEntrada"), QStringLiteral("EditVlIPIEntrada")}, botaoFPE("bbValorFPEIPI"));
    linha(g, QStringLiteral("+Substituição"), {QStringLiteral("EditPercST"), QStringLiteral("EditVlST")}, botaoFPE("bbValorFPEST"));
    QWidget *aoLado = aoLadoOutrasDesp ? aoLadoOutrasDesp() : nullptr;
    linha(g, QStringLiteral("+Outras Desp."), {QStringLiteral("EditPercOutrasDespEntrada"), QStringLiteral("EditVlOutrasDespEntrada")},
          botaoFPE("bbValorFPEOutrasDesp"));
    // rowCount() - 1 is the row linha has just added. Its label and two edits take columns 0 to 2
    // and the %/$ button column 3, so the additional widget goes into column 4.
    if (aoLado) static_cast<QGridLayout *>(g->layout())->addWidget(aoLado, static_cast<QGridLayout *>(g->layout())->rowCount() - 1, 4);
    linha(g, QStringLiteral("+Outras Desp. Compra"), {QStringLiteral("EditPercOutrasDespCompra"), QStringLiteral("EditVlOutrasDespCompra")},
          botaoFPE("bbValorFPEOutrasDespCompra"));
    return g;
}

// Adds the deductions and the resulting cost to the grid it receives, with TCreditosEntrada
// switching the parts that differ between layouts. The check boxes created here are the pointers
// that aplicarHabilitacao and ligarControles test for null.
void TFormPrecoItemBase::montarCreditos(QWidget *g, const TCreditosEntrada &c)
{
    linha(g, QStringLiteral("- Desconto"), {QStringLiteral("EditPercNFDesc"), QStringLiteral("EditVlNFDesc")});
    linha(g, c.custoCompra, {QString(), QStringLiteral("EditCustoCompra")});
    cbAproveitaCred = caixa(this, "cbAproveitaCred", c.caixasComNome ? QStringLiteral("Aproveita Crédito ICMS") : QString());
    linha(g, QStringLiteral("- Créd ICMS"), {QStringLiteral("EditFinalPercCredICMS"), QStringLiteral("EditFinalVlCredICMS")}, cbAproveitaCred);
    // As with the other expenses, the widget goes into column 4 of the row just added, after the
    // check box in column 3.
    if (c.aoLadoCredICMS)
        static_cast<QGridLayout *>(g->layout())->addWidget(c.aoLadoCredICMS(g), static_cast<QGridLayout *>(g->layout())->rowCount() - 1, 4);
    linha(g, QString(), {QStringLiteral("EditPercCredICMS"), QStringLiteral("EditVlCredICMS"), QStringLiteral("EditPercBenefICMS"),
                         QStringLiteral("EditVlBenefICMS")});
    // The parts of the ICMS credit are kept off the screen but stay in m_edits, so Mostrar and
    // aplicarHabilitacao treat them like the rest. With an empty label the row shows nothing.
    for (const char *n : {"EditPercCredICMS", "EditVlCredICMS", "EditPercBenefICMS", "EditVlBenefICMS"}) Edit(QString::fromLatin1(n))->hide();
    cbAproveitaCredPisCofins = caixa(this, "cbAproveitaCredPisCofins", c.caixasComNome ? QStringLiteral("Aproveita Crédito Pis/Cofins") : QString());
    linha(g, QStringLiteral("- Créd Pis/Cofins"), {QStringLiteral("EditPercCredPisCofins"), QStringLiteral("EditVlCredPisCofins")}, cbAproveitaCredPisCofins);
    // Without this option cbAproveitaCredIPI stays null, and the code that reads it takes the IPI
    // credit as not used.
    if (c.creditoIPI) {
        cbAproveitaCredIPI = caixa(this, "cbAproveitaCredIPI", c.caixasComNome ? QStringLiteral("Aproveita Crédito IPI") : QString());
        linha(g, QStringLiteral("- Créd IPI"), {QStringLiteral("EditPercCredIPI"), QStringLiteral("EditVlCredIPI")}, cbAproveitaCredIPI);
    }
    if (c.creditoEfetivo)
        linha(g, QStringLiteral("Créd ICMS Efet."), {QStringLiteral("EditFinalPercCredICMSEfet"), QStringLiteral("EditFinalVlCredICMSEfet")});
    linha(g, QStringLiteral("Custo Contábil"), {QString(), QStringLiteral("EditCustoContabil")});
}

void TFormPrecoItemBase::linhasDespesasVenda(QWidget *g)
{
    // The explicit std::tuple in the first entry gives the list its type; the following braces are
    // converted to it. Labels go through fromUtf8 because of the accents, while the edit names are
    // plain ASCII.
    for (auto [r, p, vl] : {std::tuple{"+ Comissão", "EditPercComissao", "EditVlComissao"}, {"+ Frete (Livro)", "EditPercFreteSaida", "EditVlFreteSaida"},
                            {"+ Comercial", "EditPercComercial", "EditVlComercial"},
                            {"+ Outras Desp. Venda", "EditPercOutrasDespVenda", "EditVlOutrasDespVenda"}})
        linha(g, QString::fromUtf8(r), {QString::fromLatin1(p), QString::fromLatin1(vl)});
}

// Four edits per tax: percentage and value of the tax, followed by percentage and value of its
// credit.
void TFormPrecoItemBase::linhasIBSCBSCusto(QWidget *g)
{
    linha(g, QStringLiteral("+ IBS Mun"), {QStringLiteral("EditPercIBSMun"), QStringLiteral("EditVlIBSMun"), QStringLiteral("EditPercCredIBSMun"),
                                           QStringLiteral("EditVlCredIBSMun")});
    linha(g, QStringLiteral("+ IBS UF"), {QStringLiteral("EditPercIBSUF"), QStringLiteral("EditVlIBSUF"), QStringLiteral("EditPercCredIBSUF"),
                                          QStringLiteral("EditVlCredIBSUF")});
    linha(g, QStringLiteral("+ CBS"), {QStringLiteral("EditPercCBS"), QStringLiteral("EditVlCBS"), QStringLiteral("EditPercCredCBS"),
                                       QStringLiteral("EditVlCredCBS")});
}

// Builds the steps from the accounting cost to the PMZ: cost plus selling cost gives the "Valor
// Com.", and adding the provisions gives the PMZ. The two totals have no percentage, so they sit
// alone in the value column. The group is returned untitled.
QWidget *TFormPrecoItemBase::montarPMZ(QVBoxLayout *direita)
{
    QWidget *g = grupo(QString(), direita);
    linha(g, QStringLiteral("Custo Contábil"), {QStringLiteral("EditPIPercCustoContabil"), QStringLiteral("EditPICustoContabil")});
    linha(g, QStringLiteral("+ Custo Com."), {QStringLiteral("EditPIPercCCom"), QStringLiteral("EditPIVlCCom")});
    linha(g, QStringLiteral("Valor Com."), {QString(), QStringLiteral("EditPICMV")});
    linha(g, QStringLiteral("+ Provisões"), {QStringLiteral("EditPIPercProv"), QStringLiteral("EditPIVlProv")});
    linha(g, QStringLiteral("PMZ"), {QString(), QStringLiteral("EditPIPMZ")});
    return g;
}

// Shows two prices side by side: columns 1 and 2 hold percentage and value for the ideal price,
// columns 3 and 4 the same for the current price. The caller's price rows use this arrangement
// too, with blanks in columns 1 and 3.
void TFormPrecoItemBase::linhasResultado(QWidget *g)
{
    linha(g, QStringLiteral("IRPJ"), {QStringLiteral("EditPercIRPJ"), QStringLiteral("EditVlIRPJ"), QStringLiteral("EditPercIRPJAtual"),
                                      QStringLiteral("EditVlIRPJAtual")});
    linha(g, QStringLiteral("CSLL"), {QStringLiteral("EditPercCSLL"), QStringLiteral("EditVlCSLL"), QStringLiteral("EditPercCSLLAtual"),
                                      QStringLiteral("EditVlCSLLAtual")});
    linha(g, QStringLiteral("+ Lucro Bruto"), {QStringLiteral("EditPercMargemIdeal"), QStringLiteral("EditVlMargemIdeal"), QStringLiteral("EditPAPercMargem"),
                                               QStringLiteral("EditPAVlMargem")});
    linha(g, QStringLiteral("Markup"), {QStringLiteral("EditPercMarkupIdeal"), QStringLiteral("EditVlMarkupIdeal"), QStringLiteral("EditPAPercMark"),
                                        QStringLiteral("EditPAVlMark")});
    linha(g, QStringLiteral("Lucro liquido"), {QStringLiteral("EditPercMargemFinalIdeal"), QStringLiteral("EditVlMargemFinalIdeal"),
                                               QStringLiteral("EditPAPercMargemFinal"), QStringLiteral("EditPAVlMargemFinal")});
    linha(g, QStringLiteral("+ IPI"), {QStringLiteral("EditPIPercIPIVenda"), QStringLiteral("EditPIVlIPIVenda"), QStringLiteral("EditPAPercIPIVenda"),
                                       QStringLiteral("EditPAVlIPIVenda")});
}

// Keeps the ideal/current arrangement of linhasResultado. With four edits in the row, a widget
// passed for IBS Mun or CBS lands in column 5; a null one adds nothing.
void TFormPrecoItemBase::linhasIBSCBSPreco(QWidget *g, QWidget *aoLadoIBSMun, QWidget *aoLadoCBS)
{
    linha(g, QStringLiteral("+ IBS Mun"), {QStringLiteral("EditPIPercIBSMun"), QStringLiteral("EditPIVlIBSMun"), QStringLiteral("EditPAPercIBSMun"),
                                           QStringLiteral("EditPAVlIBSMun")},
          aoLadoIBSMun);
    linha(g, QStringLiteral("+ IBS UF"), {QStringLiteral("EditPIPercIBSUF"), QStringLiteral("EditPIVlIBSUF"), QStringLiteral("EditPAPercIBSUF"),
                                          QStringLiteral("EditPAVlIBSUF")});
    linha(g, QStringLiteral("+ CBS"), {QStringLiteral("EditPIPercCBS"), QStringLiteral("EditPIVlCBS"), QStringLiteral("EditPAPercCBS"),
                                       QStringLiteral("EditPAVlCBS")},
          aoLadoCBS);
}

void TFormPrecoItemBase::montarFlexivel(QVBoxLayout *direita)
{
    QWidget *g = grupo(QStringLiteral("Flexível"), direita);
    linha(g, QStringLiteral("Desconto"), {QStringLiteral("EditPercDesc"), QStringLiteral("EditVlDesc")});
    linha(g, QStringLiteral("Aumento"), {QStringLiteral("EditPercAum"), QStringLiteral("EditVlAum")});
}

// Last step of a constructor: places the label and buttons created by the base class, completes
// the editable names and wires the controls.
void TFormPrecoItemBase::concluir(QVBoxLayout *direita, std::initializer_list<const char *> editaveis)
{
    direita->addWidget(lbSimulacao);
    auto *hb = new QHBoxLayout;
    hb->addWidget(bbOK);
    hb->addWidget(BitBtn1);
    direita->addLayout(hb);
    // These are the inputs that ligarControles can't learn from the pairs. They must be in the set
    // before it runs, because it makes every other edit read-only.
    for (const char *n : editaveis) m_editaveis.insert(QString::fromLatin1(n));
    ligarControles();
}

// Builds the selling cost group of the older arrangement and returns it, so that the caller can
// append rows of its own. Rows without edits serve as headings inside the grid.
QWidget *TFormPrecoItemBase::montarComercializacaoAntiga(QVBoxLayout *meio, bool ipiSaida)
{
    QWidget *g = grupo(QStringLiteral("Custo de Comercialização"), meio);
    linha(g, QStringLiteral("Despesas de Vendas"), {});
    linhasDespesasVenda(g);
    linha(g, QStringLiteral("Impostos"), {});
    for (auto [r, p, vl] : {std::tuple{"+ ICMS", "EditPercICMS", "EditVlICMS"}, {"+ PIS", "EditPercPis", "EditVlPis"}, {"+ COFINS", "EditPercCofins", "EditVlCofins"}})
        linha(g, QString::fromUtf8(r), {QString::fromLatin1(p), QString::fromLatin1(vl)});
    if (ipiSaida) linha(g, QStringLiteral("+ IPI"), {QStringLiteral("EditPercIPISaida"), QStringLiteral("EditVlIPISaida")});
    return g;
}

// ---- the current layout

TFormPrecoItem::TFormPrecoItem(QWidget *pai) : TFormPrecoItemBase(TLayoutPrecoItem::Atual, QStringLiteral("Preficificar Item [v25.08.20.01]"), pai)
{
    setObjectName(QStringLiteral("FormPrecoItem"));
    QVBoxLayout *esquerda, *meio, *direita;
    montarColunas(esquerda, meio, direita);
    QWidget *g = montarCustosEntrada(esquerda);
    Edit(QStringLiteral("EditVlOutrasDespCompra"))->setToolTip(QStringLiteral("Outras Despesas de Fornecedor; ICMS de Importação"));
    TCreditosEntrada creditos;
    creditos.custoCompra = QStringLiteral("Custo Compra (CMV)");
    // The button opens the effective credit figures. The edits are looked up on the click and not
    // while the row is being built.
    creditos.aoLadoCredICMS = [this](QWidget *pai) {
        return botaoInfo(pai, [this] {
            return QStringLiteral("** Valor referente ao Cred. de ICMS:\r\n - Aliq.: ") + Edit(QStringLiteral("EditFinalPercCredICMSEfet"))->text()
                   + QStringLiteral("\r\n - Vl.: ") + Edit(QStringLiteral("EditFinalVlCredICMSEfet"))->text();
        });
    };
    montarCreditos(g, creditos);

    g = grupo(QStringLiteral("Custo de Comercialização"), meio);
    linhasDespesasVenda(g);
    linha(g, QStringLiteral("+ ICMS"), {QStringLiteral("EditPercICMS"), QStringLiteral("EditVlICMS")});
    // The original ICMS is reachable through the "?" button alone: both edits are hidden below,
    // but they stay registered so that the message can read their texts.
    linha(g, QString(), {QStringLiteral("EditPercICMSOrig"), QStringLiteral("EditVlICMSOrig")},
          botaoInfo(g, [this] {
              return QStringLiteral("** Valor referente ao ICMS de:\r\n - Aliq.: ") + Edit(QStringLiteral("EditPercICMSOrig"))->text()
                     + QStringLiteral("\r\n - Vl.: ") + Edit(QStringLiteral("EditVlICMSOrig"))->text();
          }));
    Edit(QStringLiteral("EditPercICMSOrig"))->hide();
    Edit(QStringLiteral("EditVlICMSOrig"))->hide();
    linha(g, QStringLiteral("ICMS Efetivo"), {QStringLiteral("EditPercICMSEfet"), QStringLiteral("EditVlICMSEfet")}, botaoInfo(g, [this] {
              return QStringLiteral("** Valores efetivos considerando beneficios e descontando o crédito de ICMS\r\n - Aliq.: ")
                     + Edit(QStringLiteral("EditPercICMSEfet"))->text() + QStringLiteral("\r\n - Vl.: ") + Edit(QStringLiteral("EditVlICMSEfet"))->text();
          }));
    linha(g, QStringLiteral("+ PIS"), {QStringLiteral("EditPercPis"), QStringLiteral("EditVlPis")});
    linha(g, QStringLiteral("+ COFINS"), {QStringLiteral("EditPercCofins"), QStringLiteral("EditVlCofins")});
    linhasIBSCBSCusto(g);
    linha(g, QStringLiteral("Custo de Com."), {QStringLiteral("EditPercCMV"), QStringLiteral("EditVlCMV")});
    Edit(QStringLiteral("EditPercCMV"))->setToolTip(QStringLiteral("Despesas de venda + Impostos"));
    g = grupo(QStringLiteral("Despesa Operacionais"), meio);
    linha(g, QStringLiteral("+ Desp. Fixa"), {QStringLiteral("EditPercDespFixa"), QStringLiteral("EditVlDespFixa")});
    linha(g, QStringLiteral("Total de provisões"), {QStringLiteral("EditPercProv"), QStringLiteral("EditVlProv")});
    linha(g, QStringLiteral("STP"), {QStringLiteral("EditPercSTP"), QStringLiteral("EditVlSTP")});
    Edit(QStringLiteral("EditPercSTP"))->setToolTip(QStringLiteral("Despesas de Venda + Impostos + Provisões"));

    // Two options here, without the future price.
    montarApresentacao(direita, false);
    montarPMZ(direita);
    const std::pair<const char *, const char *> dicas[] = {
        {"EditPIPercCCom", "Despesas de Venda + Impostos"},           {"EditPIVlCCom", "Despesas de Venda + Impostos"},
        {"EditPICMV", "Custo Contábil + Custo de Comercialização"},  {"EditPIPercProv", "Despesas Operacionais + IRPJ/CSLL"},
        {"EditPIVlProv", "Despesas Operacionais + IRPJ/CSLL"},       {"EditPIPMZ", "Custo Contabil + Custo Com. + Provisões"}};
    for (const auto &[nome, dica] : dicas) Edit(QString::fromLatin1(nome))->setToolTip(QString::fromUtf8(dica));
    g = grupo(QStringLiteral("Preço"), direita);
    // A row with no edits, used as a caption for the two halves of the rows below.
    linha(g, QStringLiteral("Informações sobre o Preço Ideal | Informações sobre o Preço Atual"), {});
    linha(g, QStringLiteral("Preço Ideal | Preço Atual"), {QString(), QStringLiteral("EditPIVl"), QString(), QStringLiteral("EditVlPrecoAtual")});
    Edit(QStringLiteral("EditPIVl"))->setToolTip(QStringLiteral("PMZ + Margem"));
    linhasResultado(g);
    linha(g, QStringLiteral("+ ST"), {QStringLiteral("EditPIPercSTVenda"), QStringLiteral("EditPIVlSTVenda"), QStringLiteral("EditPAPercSTVenda"),
                                      QStringLiteral("EditPAVlSTVenda")});
    // the new taxes in a box of their own, with the check boxes that take them into the price
    auto *gradePreco = static_cast<QGridLayout *>(g->layout());
    // The inner box needs a QGridLayout of its own, since it is passed to linha as a group. It
    // takes the next free row of the price grid, and the column span of -1 stretches it to the
    // right edge.
    auto *ibsCbs = new QGroupBox(QStringLiteral(" IBS / CBS "), g);
    ibsCbs->setObjectName(QStringLiteral("gbIBSCBS"));
    auto *gradeIbsCbs = new QGridLayout(ibsCbs);
    gradePreco->addWidget(ibsCbs, gradePreco->rowCount(), 0, 1, -1);
    cbCalcIBS = caixa(ibsCbs, "cbCalcIBS", QStringLiteral("IBS"));
    cbCalcCBS = caixa(ibsCbs, "cbCalcCBS", QStringLiteral("CBS"));
    // The boxes occupy row 0, so the tax rows that linhasIBSCBSPreco appends start below them.
    gradeIbsCbs->addWidget(cbCalcIBS, 0, 1);
    gradeIbsCbs->addWidget(cbCalcCBS, 0, 2);
    linhasIBSCBSPreco(ibsCbs);
    linha(g, QStringLiteral("Preço Final"), {QString(), QStringLiteral("EditPIVlPrecoFinal"), QString(), QStringLiteral("EditPAVlPrecoFinal")});
    montarFlexivel(direita);
    g = grupo(QStringLiteral("Preços"), direita);
    // The group is never shown. It exists so that these names are in m_edits, where Edit finds
    // them and Mostrar can write their values.
    g->hide();
    linha(g, QString(), {QStringLiteral("EditVlPrecoIdealMG"), QStringLiteral("EditVlPrecoFuturo"), QStringLiteral("EditPercMargemFuturo"),
                         QStringLiteral("EditVlMargemFuturo"), QStringLiteral("EditPercMarkupFuturo"), QStringLiteral("EditVlMarkupFuturo"),
                         QStringLiteral("EditPercMargemAtual"), QStringLiteral("EditVlMargemAtual"), QStringLiteral("EditPercMarkupAtual"),
                         QStringLiteral("EditVlMarkupAtual")});
    // The percentages and prices typed freely in this layout; sides of pairs are added by
    // ligarControles and needn't be repeated.
    concluir(direita, {"EditVlCompra", "EditPercFreteSaida", "EditPercICMS", "EditPercPis", "EditPercCofins", "EditPercDespFixa", "EditVlPrecoAtual",
                       "EditPIPercIPIVenda", "EditPIPercSTVenda", "EditPercIRPJ", "EditPercCSLL", "EditPercIRPJAtual", "EditPercCSLLAtual",
                       "EditPercDesc", "EditPercAum", "EditPercICMSOrig"});
    // Must follow concluir: ligarControles sets the read-only state of all edits and would undo a
    // lock made earlier.
    for (const char *n : {"EditVlCredIPI", "EditPercCredIPI"}) Edit(QString::fromLatin1(n))->setReadOnly(true);
}

// ---- the older layout's blocks (also the retail books' dialog)

void TFormPrecoItemBase::montarEntradaAntiga(QVBoxLayout *esquerda, bool creditoIPI)
{
    // The older arrangement puts captions on the credit boxes and drops the effective credit row.
    // The IPI credit is the caller's choice.
    TCreditosEntrada creditos;
    creditos.caixasComNome = true;
    creditos.creditoIPI = creditoIPI;
    creditos.creditoEfetivo = false;
    montarCreditos(montarCustosEntrada(esquerda), creditos);
}

// Creates the radio buttons that choose which price the STP figures refer to. It has to run before
// concluir, which connects them.
void TFormPrecoItemBase::montarApresentacao(QVBoxLayout *destino, bool precoFuturo)
{
    auto *apr = new QGroupBox(QStringLiteral("Apresentar valores para STP em relação:"), this);
    apr->setObjectName(QStringLiteral("rgAprValores"));
    auto *ha = new QHBoxLayout(apr);
    QStringList opcoes = {QStringLiteral("Preço Ideal"), QStringLiteral("Preço Atual")};
    // Inserting at position 1 moves the current price: with the future price the indexes are 0
    // ideal, 1 future, 2 current; without it, 0 ideal and 1 current. Composicao.Apresentacao
    // receives this index.
    if (precoFuturo) opcoes.insert(1, QStringLiteral("Preço Futuro"));
    for (const QString &t : std::as_const(opcoes)) {
        auto *r = new QRadioButton(t, apr);
        ha->addWidget(r);
        rgAprValores << r;
    }
    // Gives the group a choice from the start. The buttons aren't connected yet, so nothing is
    // recalculated.
    rgAprValores[0]->setChecked(true);
    destino->addWidget(apr);
}

// Lists PMZ, ideal, future and current price one below the other, each with its margin and markup,
// where linhasResultado puts two prices side by side. Prices stand alone in column 2, under the
// values.
void TFormPrecoItemBase::montarPrecosAntigos(QVBoxLayout *direita)
{
    QWidget *g = grupo(QStringLiteral("Preços"), direita);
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
    montarFlexivel(direita);
}

// ---- the older layout

TFormPrecoItemold::TFormPrecoItemold(QWidget *pai)
    : TFormPrecoItemBase(TLayoutPrecoItem::Antigo, QStringLiteral("Preficificar Item [v19.09.17.01]"), pai)
{
    setObjectName(QStringLiteral("FormPrecoItemold"));
    QVBoxLayout *esquerda, *meio, *direita;
    montarColunas(esquerda, meio, direita);
    montarEntradaAntiga(esquerda, true);
    montarApresentacao(meio);
    QWidget *g = montarComercializacaoAntiga(meio, true);
    linha(g, QStringLiteral("IRPJ/CSLL"), {});
    linha(g, QStringLiteral("+ IRPJ"), {QStringLiteral("EditPercIRPJ"), QStringLiteral("EditVlIRPJ")});
    linha(g, QStringLiteral("+ CSLL"), {QStringLiteral("EditPercCSLL"), QStringLiteral("EditVlCSLL")});
    linha(g, QStringLiteral("Despesa Operacionais"), {});
    linha(g, QStringLiteral("+ Desp. Fixa"), {QStringLiteral("EditPercDespFixa"), QStringLiteral("EditVlDespFixa")});
    linha(g, QStringLiteral("STP"), {QStringLiteral("EditPercSTP"), QStringLiteral("EditVlSTP")});
    montarPrecosAntigos(direita);
    // The chart must exist before the first Mostrar, because aposRecalcular draws into it without
    // a null test.
    Grafico = CriarDistribuicao(this, direita);
    // Here the future price can be typed as well as the current one, and the IPI on the sale is an
    // input of the cost group.
    concluir(direita, {"EditVlCompra", "EditPercFreteSaida", "EditPercICMS", "EditPercPis", "EditPercCofins", "EditPercIPISaida", "EditPercIRPJ",
                       "EditPercCSLL", "EditPercDespFixa", "EditVlPrecoFuturo", "EditVlPrecoAtual", "EditPercDesc", "EditPercAum"});
}

// Replaces the whole chart with one stacked bar made of cost, STP and margin. It uses nothing but
// its arguments, so another dialog can draw its own composition. The widget has to come from
// CriarDistribuicao, since the cast to QChartView is unchecked.
void TFormPrecoItemBase::DesenharDistribuicao(QWidget *grafico, const TComposicaoPrecoItem &c)
{
    auto *vista = static_cast<QChartView *>(grafico);
    auto *novo = new QChart;
    auto *serie = new QStackedBarSeries(novo);
    const std::pair<QString, Decimal> partes[] = {{QStringLiteral("Custo"), c.GraficoCusto},
                                                  {QStringLiteral("STP"), c.GraficoSTP},
                                                  {QStringLiteral("Margem"), c.GraficoMargem}};
    for (const auto &[nome, valor] : partes) {
        // Each part is a set with a single value; stacked in one series, the three form one bar.
        auto *conjunto = new QBarSet(nome);
        *conjunto << valor.paraDouble();
        serie->append(conjunto);
    }
    novo->addSeries(serie);
    novo->setTitle(QStringLiteral("Preço Atual"));
    // QChartView takes ownership of the new chart and gives up the old one, which then has to be
    // deleted here. The pointer is fetched before setChart, as afterwards the view knows just the
    // new chart; without the delete, each recalculation would leave a chart behind.
    QChart *antigo = vista->chart();
    vista->setChart(novo);
    if (antigo && antigo != novo) delete antigo;
}

// Returns the view as a plain QWidget, which is what DesenharDistribuicao accepts and casts back.
QWidget *TFormPrecoItemBase::CriarDistribuicao(QWidget *pai, QVBoxLayout *destino)
{
    auto *dist = new QGroupBox(QStringLiteral("Distribuição"), pai);
    auto *vd = new QVBoxLayout(dist);
    auto *grafico = new QChartView(dist);
    grafico->setObjectName(QStringLiteral("Grafico"));
    grafico->setMinimumHeight(160);
    vd->addWidget(grafico);
    destino->addWidget(dist);
    return grafico;
}

// Called at the end of Mostrar, so the bar follows each recalculation that is shown.
void TFormPrecoItemold::aposRecalcular() { DesenharDistribuicao(Grafico, Composicao); }
// ---- imported goods

TFormPrecoItemDRE::TFormPrecoItemDRE(QWidget *pai)
    : TFormPrecoItemBase(TLayoutPrecoItem::Importacao, QStringLiteral("Preficificar Item DRE [v22.12.28.01]"), pai)
{
    setObjectName(QStringLiteral("FormPrecoItemDRE"));
    // Arranges its own columns instead of calling montarColunas, because the left one carries the
    // import rows too and is put in a scroll area.
    auto *raiz = new QHBoxLayout(this);
    auto *rolagem = new QScrollArea(this);
    auto *conteudo = new QWidget(rolagem);
    auto *esquerda = new QVBoxLayout(conteudo);
    // The layout is installed on conteudo before this call, as QScrollArea expects;
    // widgetResizable then lets the content follow the width of the area.
    rolagem->setWidget(conteudo);
    rolagem->setWidgetResizable(true);
    auto *meio = new QVBoxLayout, *direita = new QVBoxLayout;
    raiz->addWidget(rolagem);
    raiz->addLayout(meio);
    raiz->addLayout(direita);
    // the origin of the other expenses beside them
    montarCustosEntrada(esquerda, true, [this] {
        auto *origem = new QToolButton(this);
        origem->setObjectName(QStringLiteral("Button7"));
        origem->setText(QStringLiteral("?"));
        connect(origem, &QToolButton::clicked, this, [this] {
            // Reads the product code on the click, after Abrir has filled it. The query runs
            // inside the exception wrapper, since it goes to the database.
            ExecutarTratandoExcecao([this] { MostrarMensagem(OrigemDespesas(Edit(QStringLiteral("EditProcod"))->text().toInt()), tmInformacao); });
        });
        return origem;
    });
    auto *imp = grupo(QString(), esquerda);
    imp->setObjectName(QStringLiteral("PanelImp"));
    // Numbers the buttons Button1 to Button6 in the order of the rows below; Button7 is the origin
    // button created above.
    int n = 1;
    for (auto [r, p, vl] : {std::tuple{"+Siscomex ", "EditPercSiscomex", "EditVlSiscomex"}, {"+Marinha Mercante ", "EditPercMarMerc", "EditVlMarMerc"},
                            {"+II ", "EditPercII", "EditVlII"}, {"+PIS", "EditPercImpPis", "EditVlImpPis"},
                            {"+Cofins", "EditPercImpCofins", "EditVlImpCofins"}, {"+ICMS", "EditPercImpICMS", "EditVlImpICMS"}}) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("Button%1").arg(n++));
        b->setText(QStringLiteral("%"));
        connect(b, &QToolButton::clicked, this, [this, b] { AlternarBotaoFPE(b); });
        linha(imp, QString::fromLatin1(r), {QString::fromLatin1(p), QString::fromLatin1(vl)}, b);
        for (const char *e : {p, vl}) Edit(QString::fromLatin1(e))->setToolTip(QStringLiteral("Outras Despesas de Fornecedor; ICMS de Importação"));
    }
    linha(imp, QString(), {QStringLiteral("EditBCIPI"), QStringLiteral("EditBCICMS"), QStringLiteral("EditAliqICMS")});
    // The bases and the rate have no place on the screen, but stay registered in m_edits under
    // their names.
    for (const char *e : {"EditBCIPI", "EditBCICMS", "EditAliqICMS"}) Edit(QString::fromLatin1(e))->hide();
    // The credits go into a group of their own, so that they come after the import costs and not
    // directly below the entry costs.
    QWidget *g = grupo(QString(), esquerda);
    montarCreditos(g, TCreditosEntrada());

    g = grupo(QStringLiteral("Composição"), meio);
    linhasDespesasVenda(g);
    for (auto [r, p, vl] : {std::tuple{"+ ICMS", "EditPercICMS", "EditVlICMS"}, {"ICMS Efetivo", "EditPercICMSEfet", "EditVlICMSEfet"},
                            {"+ PIS", "EditPercPis", "EditVlPis"}, {"+ COFINS", "EditPercCofins", "EditVlCofins"}})
        linha(g, QString::fromUtf8(r), {QString::fromLatin1(p), QString::fromLatin1(vl)});
    linhasIBSCBSCusto(g);
    linha(g, QStringLiteral("Custo de Com."), {QStringLiteral("EditPercCMV"), QStringLiteral("EditVlCMV")});
    linha(g, QStringLiteral("+ Desp. Fixa"), {QStringLiteral("EditPercDespFixa"), QStringLiteral("EditVlDespFixa")});
    linha(g, QStringLiteral("Total de provisões"), {QStringLiteral("EditPercProv"), QStringLiteral("EditVlProv")});
    linha(g, QStringLiteral("STP"), {QStringLiteral("EditPercSTP"), QStringLiteral("EditVlSTP")});
    Edit(QStringLiteral("EditPercSTP"))->setToolTip(QStringLiteral("Soma Total dos Percentuais"));
    Edit(QStringLiteral("EditPercCMV"))->setToolTip(QStringLiteral("Custo de Comercialização"));

    montarApresentacao(direita, false);
    montarPMZ(direita);
    Edit(QStringLiteral("EditPICMV"))->setToolTip(QStringLiteral("Custo da Mercadoria Vendida"));
    Edit(QStringLiteral("EditPIPMZ"))->setToolTip(QStringLiteral("Produto Margem Zero"));
    g = grupo(QStringLiteral("Preço"), direita);
    linha(g, QStringLiteral("Preço Ideal | Preço Atual"), {QString(), QStringLiteral("EditPIVl"), QString(), QStringLiteral("EditVlPrecoAtual")});
    linhasResultado(g);
    // Created without a place: linha moves them into the price group, beside IBS Mun and CBS. They
    // must exist before concluir so that their clicks are connected. The first one rules the IBS
    // UF row too.
    cbCalcIBS = caixa(this, "cbCalcIBS", QStringLiteral("Calcular IBS"));
    cbCalcCBS = caixa(this, "cbCalcCBS", QStringLiteral("Calcular CBS"));
    linhasIBSCBSPreco(g, cbCalcIBS, cbCalcCBS);
    linha(g, QStringLiteral("Preço Final"), {QString(), QStringLiteral("EditPIVlPrecoFinal"), QString(), QStringLiteral("EditPAVlPrecoFinal")});
    montarFlexivel(direita);
    // Besides the customs value, this layout lets the IPI percentage be typed for the current
    // price as well as for the ideal one.
    concluir(direita, {"EditVlCompra", "EditVlAduaneiro", "EditPercFreteSaida", "EditPercICMS", "EditPercPis", "EditPercCofins", "EditPercDespFixa",
                       "EditVlPrecoAtual", "EditPIPercIPIVenda", "EditPAPercIPIVenda", "EditPercIRPJ", "EditPercCSLL", "EditPercIRPJAtual",
                       "EditPercCSLLAtual", "EditPercDesc", "EditPercAum"});
}

// The database assembles the whole message, one numbered expense per line with chr(10) between
// them. coalesce is needed on each amount, because in SQL a single null joined with || would turn
// the entire text into null. The format pads to a fixed width, which trim removes; with Brazilian
// numeric settings 1234.5 comes out as "1.234,50" and a null as "0,00".
QString TFormPrecoItemDRE::OrigemDespesas(int produto) const
{
    return SelecionarValor(QStringLiteral(
                               "select '.: ORIGEM DAS DESPESAS :.' || chr(10) || '1) Frete Porto: ' || trim(to_char(coalesce(estvlfreteportoultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '2) Frete Cliente: ' || trim(to_char(coalesce(estvlfreteclienteultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '3) Seguro Internacional: ' || trim(to_char(coalesce(estvlseguroultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '4) Armazenagem: ' || trim(to_char(coalesce(estvlarmazenagemultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '5) Assessoria Técnica: ' || trim(to_char(coalesce(estvlassessoriaultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '6) Taxas Dest. (BRL): ' || trim(to_char(coalesce(estvltaxadestbrultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '7) Taxas Dest. (USD): ' || trim(to_char(coalesce(estvltaxadestusdultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '8) Taxa Bancária: ' || trim(to_char(coalesce(estvltaxabancultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '9) Tx. Subscrição: ' || trim(to_char(coalesce(estvltaxanimmbtriultentr, 0), '999G999G990D99'))"
                               " || chr(10) || '10) Tx. Transação: ' || trim(to_char(coalesce(estvltaxanimmbmenultentr, 0), '999G999G990D99'))"
                               " from est where estprocod = :0 limit 1"),
                           produto)
        .toString();
}
