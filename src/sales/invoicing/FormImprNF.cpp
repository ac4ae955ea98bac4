/*
 * Builds the one window that both prints and reprints sales invoices, and turns its edits into a
 * selection for TServicoImpressaoNF. The constructor creates the controls and ends in mode I;
 * DefinirModo can then switch the texts and the visible fields to mode R. Listar, reached from a
 * list button or from a space caught by eventFilter, looks up a code for one edit. Imprimir reads
 * the edits according to m_modo, runs the service and puts the formulas back into the edits.
 */
#include "sales/invoicing/FormImprNF.h"

#include "framework/core/Aplicacao.h"
#include "framework/output/FormImpressoras.h"
#include "framework/forms/FormAguarde.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "sales/invoicing/ImpressaoNF.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

TFormImprNF::TFormImprNF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormImprNF"));
    // Qt deletes the window once it closes, so it must be created with new, and no pointer to it
    // may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    Titulo = new QLabel(corpo());
    Titulo->setObjectName(QStringLiteral("Titulo"));
    layout->addWidget(Titulo);
    auto *g = new QGridLayout;
    // One validator serves the three formula edits. It limits the characters, not the shape of the
    // formula: "?-4; 6" passes, a letter is refused.
    auto *formula = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9;?\\- ]*")), this);
    const struct {
        const char *nome, *rotulo;
        QLineEdit **edit;
    } campos[] = {{"EditCar", "Carregamento:", &EditCar}, {"EditPed", "Pedido:", &EditPed}, {"EditNum", "Nota Fiscal:", &EditNum},
                  {"EditSerie", "Série", &EditSerie}};
    int linha = 0;
    // The table holds the addresses of the member pointers, and this loop fills them. The table of
    // lists further down copies those pointers, so it has to come after the loop.
    for (const auto &c : campos) {
        *c.edit = new QLineEdit(corpo());
        (*c.edit)->setObjectName(QString::fromLatin1(c.nome));
        // The series is no formula and takes free text.
        if (*c.edit != EditSerie) (*c.edit)->setValidator(formula);
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), corpo()), linha, 0);
        g->addWidget(*c.edit, linha++, 1);
    }
    // the list button beside each formula edit; a space typed in the edit opens it as well
    const struct {
        const char *nome, *dica;
        QLineEdit *edit;
        QToolButton **botao;
    } listas[] = {{"BotaoListaCar", "Listagem de Carregamentos", EditCar, &BotaoListaCar},
                  {"BotaoListaPed", "Listagem de Pedidos", EditPed, &BotaoListaPed},
                  {"BotaoListaNum", "Listagem de Notas Fiscais", EditNum, &BotaoListaNum}};
    // The index is also the grid row, so listas must keep the order of the first three entries of
    // campos: i = 1 puts the order button beside EditPed.
    for (int i = 0; i < 3; ++i) {
        auto *b = new QToolButton(corpo());
        b->setObjectName(QString::fromLatin1(listas[i].nome));
        b->setText(QStringLiteral("..."));
        b->setToolTip(QString::fromUtf8(listas[i].dica));
        // Keeps the list buttons out of the Tab order.
        b->setFocusPolicy(Qt::NoFocus);
        g->addWidget(b, i, 2);
        *listas[i].botao = b;
        // listas ends with the constructor, so the lambda captures its own copy of the edit's
        // pointer.
        QLineEdit *edit = listas[i].edit;
        connect(b, &QToolButton::clicked, this, [this, edit] { ExecutarTratandoExcecao([this, edit] { Listar(edit); }); });
        edit->installEventFilter(this);
    }
    CheckTodas = new QCheckBox(QStringLiteral("Todas"), corpo());
    CheckTodas->setObjectName(QStringLiteral("CheckTodas"));
    g->addWidget(CheckTodas, linha++, 1);
    layout->addLayout(g);
    layout->addWidget(new QLabel(QStringLiteral("Separe com ponto-e-vírgula os números e/ou intervalos a serem impressos. Ex.: ?-4; 6; 12-20; 25-?"), corpo()));
    layout->addWidget(new QLabel(QStringLiteral("Assim o sistema selecionará os menores que 4, igual a 6, entre 12 e 20 e os maiores que 25."), corpo()));
    Memo1 = new QPlainTextEdit(corpo());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setToolTip(QStringLiteral("Motivo da Reimpressão"));
    Memo1->setMaximumHeight(70);
    layout->addWidget(Memo1);
    auto *barra = new QHBoxLayout;
    BotaoImprimir = new QPushButton(corpo());
    BotaoImprimir->setObjectName(QStringLiteral("BotaoImprimir"));
    BotaoSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    BotaoSair->setObjectName(QStringLiteral("BotaoSair"));
    barra->addStretch();
    barra->addWidget(BotaoImprimir);
    barra->addWidget(BotaoSair);
    layout->addLayout(barra);
    // "Todas" greys the formula edits and their lists
    connect(CheckTodas, &QCheckBox::toggled, this, [this](bool todas) {
        // EditSerie is left out: a series can still be given together with "Todas".
        for (QLineEdit *e : {EditCar, EditPed, EditNum}) {
            e->setEnabled(!todas);
            QPalette p = e->palette();
            p.setColor(QPalette::Base, todas ? QColor(Qt::lightGray) : QColor(Qt::white));
            e->setPalette(p);
        }
        for (QToolButton *b : {BotaoListaCar, BotaoListaPed, BotaoListaNum}) b->setEnabled(!todas);
        if (!todas) EditCar->setFocus();
    });
    connect(BotaoImprimir, &QPushButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { Imprimir(); }); });
    connect(BotaoSair, &QPushButton::clicked, this, &QWidget::close);
    // Must come last: DefinirModo writes to Titulo, BotaoImprimir, CheckTodas and Memo1, which
    // have to exist by then.
    DefinirModo(u'I');
}

void TFormImprNF::DefinirModo(QChar modo)
{
    // Anything but a capital R falls back to I, so m_modo holds one of two values; a lower-case r
    // also gives I.
    m_modo = modo == u'R' ? u'R' : u'I';
    const bool r = m_modo == u'R';
    setWindowTitle(r ? QStringLiteral("ReImprimir Notas Fiscais de Venda") : QStringLiteral("Imprimir Notas Fiscais de Venda"));
    Titulo->setText(r ? QStringLiteral("REIMPRESSÃO DE NOTAS FISCAIS") : QStringLiteral("IMPRIMIR NOTAS FISCAIS"));
    BotaoImprimir->setText(r ? QStringLiteral("&ReImprimir") : QStringLiteral("&Imprimir"));
    BotaoImprimir->setToolTip(r ? QStringLiteral("Reimprime Notas Fiscais") : QStringLiteral("Imprimir Notas Fiscais"));
    // Hiding a control does not clear it, which is why Imprimir tests m_modo before it uses the
    // tick or the reason.
    CheckTodas->setVisible(!r);
    Memo1->setVisible(r);
    resize(520, r ? 380 : 300);
}

void TFormImprNF::Imprimir()
{
    setEnabled(false);
    struct Reabilitar {
        QWidget *w;
        // Runs on every way out of Imprimir, an exception included; otherwise a failed run would
        // leave the window disabled.
        ~Reabilitar() { w->setEnabled(true); }
    } reabilitar{this};
    TSelecaoImpressaoNF s;
    s.carregamento = EditCar->text();
    s.pedido = EditPed->text();
    s.numero = EditNum->text();
    s.serie = EditSerie->text();
    s.todas = m_modo == u'I' && CheckTodas->isChecked();
    s.motivo = m_modo == u'R' ? Memo1->toPlainText() : QString();
    TServicoImpressaoNF servico;
    // Called by the service when it needs a printer: the answer is the first item of the returned
    // list. An invalid variant or an empty list gives an empty string.
    servico.escolherImpressora = [](const QString &mensagem) {
        const QVariant v = SelecionarImpressora(QString(), mensagem);
        return v.isValid() ? v.toList().value(0).toString() : QString();
    };
    const bool impresso = servico.Imprimir(m_modo, s);
    // The edits take what s holds after the run. If the service throws, these lines are skipped
    // and the typed formulas stay.
    EditCar->setText(s.carregamento);
    EditPed->setText(s.pedido);
    EditNum->setText(s.numero);
    // The reason is cleared after a successful reprint; when the service returns false it stays
    // for another try.
    if (impresso && Memo1->isVisible()) Memo1->clear();
}

void TFormImprNF::Listar(QLineEdit *edit)
{
    // With "Todas" ticked the edits are disabled, and no list may write into them.
    if (!edit->isEnabled()) return;
    // Loadings and invoices are listed for the session's company, and the invoice list also
    // depends on the mode. An edit that is neither EditCar nor EditPed counts as the invoice edit.
    const TListaImpressaoNF lista = edit == EditCar   ? ListaCarregamentosImpressaoNF(EmpresaAtual)
                                    : edit == EditPed ? ListaPedidosImpressaoNF()
                                                      : ListaNotasImpressaoNF(EmpresaAtual, m_modo == u'R');
    QList<QWidget *> controles{edit};
    if (edit == EditNum) controles << EditSerie;
    PesquisarCodigo(nullptr, controles, {}, lista.sql, false, true, true, lista.parametros);
}

// Returning true swallows the space: it opens the list and is not typed into the formula, although
// the validator would accept it. Other events go on to the base class.
bool TFormImprNF::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        for (QLineEdit *e : {EditCar, EditPed, EditNum})
            if (objeto == e) {
                ExecutarTratandoExcecao([this, e] { Listar(e); });
                return true;
            }
    }
    return TFormBase::eventFilter(objeto, evento);
}
