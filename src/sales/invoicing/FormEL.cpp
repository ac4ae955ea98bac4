/*
 * Shows and edits the numbering series of one layout for the current company, along with the list
 * of operations bound to it. m_serie is the working copy: operations are added to it and removed
 * from it in memory, while the number and series typed reach it only in Gravar, which stores the
 * whole record. What the user may do depends on m_estado, which definirEstado changes together
 * with the controls, and on m_existe, which tells whether the loaded layout has a stored series.
 * Carregar replaces the working copy with the stored one and returns to Navegando, so it serves
 * browsing, giving up an alteration and showing the result of a save.
 */
#include "sales/invoicing/FormEL.h"

#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/CriadorLookup.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The lookup's callback in the constructor hands out one of these two: the first finds a
// description by exact code, the second lists by description. Both name the description column
// Descricao.
const QString SqlDescricaoOpnf = QStringLiteral("Select opnfdes as Descricao from opnf where opnfcod =:0 ");
const QString SqlListaOpnf = QStringLiteral("Select opnfcod,opnfdes as Descricao from opnf where opnfdes Like :0 Order By Descricao ");

// Keeps only the digits and at most nine of them, so the result always fits an int: "1.234" gives
// 1234. Text without digits gives 0.
int CodigoOperacao(const QString &texto)
{
    QString digitos = texto;
    digitos.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return digitos.left(9).toInt();
}

} // namespace

TFormEL::TFormEL(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormEL"));
    setWindowTitle(QStringLiteral("Sequencia de notas fiscais"));
    // Closing destroys the window, so a pointer to it must not be used after close().
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 480);
    auto *layout = new QVBoxLayout(corpo());
    PanelTitulo = new QLabel(QStringLiteral("SEQUENCIA DE NOTAS FISCAIS"), corpo());
    PanelTitulo->setObjectName(QStringLiteral("PanelTitulo"));
    PanelTitulo->setAlignment(Qt::AlignCenter);
    QFont fonte = PanelTitulo->font();
    fonte.setBold(true);
    PanelTitulo->setFont(fonte);
    layout->addWidget(PanelTitulo);
    auto *botoes = new QHBoxLayout;
    // Takes the member pointer by reference and fills it; the order of the calls below is the
    // order of the buttons on screen.
    auto botao = [&](QPushButton *&b, const char *nome, const char *texto) {
        b = new QPushButton(QString::fromUtf8(texto), corpo());
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
    };
    botao(BotaoNovo, "tbNovo", "&Novo");
    botao(BotaoAlterar, "tbAlterar", "&Alterar");
    botao(BotaoGravar, "tbGravar", "&Gravar");
    botao(BotaoExcluir, "tbExcluir", "&Excluir");
    botao(BotaoBuscar, "tbBuscar", "&Buscar");
    botao(BotaoSair, "tbSair", "&Sair");
    botoes->addStretch(1);
    PanelCodigo = new QLabel(corpo());
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    botoes->addWidget(PanelCodigo);
    layout->addLayout(botoes);

    auto *campos = new QFormLayout;
    ComboLayout = new QComboBox(corpo());
    ComboLayout->setObjectName(QStringLiteral("ComboLayout"));
    // The blank first item carries layout 0, meaning none chosen. It must stay at index 0, because
    // limpar and Carregar select that index when there is no layout to show.
    ComboLayout->addItem(QString(), 0);
    auto q = AbrirConsulta(QStringLiteral("select laycod, laydes from lay where laycod > 0 order by laycod"));
    for (q->primeiro(); !q->eof(); q->proximo())
        ComboLayout->addItem(QStringLiteral("%1 - %2").arg(q->inteiro(QStringLiteral("laycod"))).arg(q->texto(QStringLiteral("laydes"))),
                             q->inteiro(QStringLiteral("laycod")));
    campos->addRow(QStringLiteral("Layout"), ComboLayout);
    // A size of 0 leaves the field's default limit. The limit of 9 on the number matters to
    // Gravar: nine digits still fit the int it converts to.
    auto edit = [&](QLineEdit *&e, const char *nome, int tamanho) {
        e = new QLineEdit(corpo());
        e->setObjectName(QLatin1String(nome));
        if (tamanho > 0) e->setMaxLength(tamanho);
    };
    edit(EditNumero, "DBEditNumero", 9);
    edit(EditSerie, "DBEditSerie", 4);
    campos->addRow(QStringLiteral("Numero"), EditNumero);
    campos->addRow(QStringLiteral("Serie"), EditSerie);
    edit(EditOpnf, "EditOpnf", 3);
    edit(EditOpnfDes, "EditOpnfDes", 0);
    EditOpnfDes->setReadOnly(true);
    EditOpnfDes->setFocusPolicy(Qt::NoFocus);
    BotaoListaOpnf = new QToolButton(corpo());
    BotaoListaOpnf->setObjectName(QStringLiteral("BotaoListaOpnf"));
    BotaoListaOpnf->setText(QStringLiteral("..."));
    BotaoListaOpnf->setToolTip(QStringLiteral("Listagem de Operações Fiscais"));
    // Without focus of its own, a click on this button leaves the cursor in EditOpnf, so
    // editingFinished does not fire and sairOperacao does not run before the list opens.
    BotaoListaOpnf->setFocusPolicy(Qt::NoFocus);
    auto *linhaOpnf = new QHBoxLayout;
    linhaOpnf->addWidget(EditOpnf);
    linhaOpnf->addWidget(BotaoListaOpnf);
    linhaOpnf->addWidget(EditOpnfDes, 1);
    campos->addRow(QStringLiteral("Cod OPNF"), linhaOpnf);
    edit(EditVendeCpf, "EditVendeCpf", 2);
    campos->addRow(QStringLiteral("Vende Para CPF"), EditVendeCpf);
    layout->addLayout(campos);

    GridOperacoes = new QTableWidget(0, 3, corpo());
    GridOperacoes->setObjectName(QStringLiteral("GridOperacoes"));
    GridOperacoes->setHorizontalHeaderLabels({QStringLiteral("Operação"), QStringLiteral("Descrição"), QStringLiteral("Vende p/ CPF")});
    GridOperacoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridOperacoes->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridOperacoes->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(GridOperacoes, 1);

    connect(BotaoNovo, &QPushButton::clicked, this, &TFormEL::Novo);
    // Esc while a series is typed asks to give it up (the stored one shown again); closing
    // asks to save it first
    declararEdicaoRegistro({.editando = [this] { return editando(); },
                            .gravar = [this] { return Gravar(); },
                            .desistir = [this] {
                                // An alteration is undone by reading the stored series again,
                                // which also brings back operations removed or changed in memory.
                                // A new series has nothing to go back to and is cleared.
                                if (m_existe) {
                                    Carregar(m_serie.layout);
                                } else {
                                    limpar();
                                    definirEstado(Estado::Navegando);
                                }
                            }});
    connect(BotaoAlterar, &QPushButton::clicked, this, &TFormEL::Alterar);
    connect(BotaoGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    // deleting a series is not done here: the button only answers for the right
    connect(BotaoExcluir, &QPushButton::clicked, this, [this] { exigirDireito(TDireito::Excluir); });
    connect(BotaoBuscar, &QPushButton::clicked, this, &TFormEL::Buscar);
    connect(BotaoSair, &QPushButton::clicked, this, &QWidget::close);
    connect(EditVendeCpf, &QLineEdit::returnPressed, this, &TFormEL::AdicionarOperacao);
    // activated comes only from the user's choice, not from setCurrentIndex, so Carregar can set
    // the combo without calling itself again. During an insertion the choice loads nothing; Gravar
    // reads it later.
    connect(ComboLayout, &QComboBox::activated, this, [this] {
        if (m_estado == Estado::Navegando) Carregar(ComboLayout->currentData().toInt());
    });
    // the window's own exit and click: a found or chosen operation already listed is offered
    // for change or deletion
    connect(EditOpnf, &QLineEdit::editingFinished, this, &TFormEL::sairOperacao);
    connect(BotaoListaOpnf, &QToolButton::clicked, this, [this] {
        if (!editando()) return;
        if (m_lookupOpnf->Pesquisar(BotaoListaOpnf)) CopiarOperacao(CodigoOperacao(EditOpnf->text()));
    });
    // Created after the connections that use it, which works because they read m_lookupOpnf only
    // when the user acts.
    m_lookupOpnf = TCriadorLookup::Create(EditOpnf, {EditOpnfDes}, BotaoListaOpnf, [](QWidget *, int tipo, QString &sql) {
        sql = tipo == slDescricao ? SqlDescricaoOpnf : SqlListaOpnf;
    });
    connect(GridOperacoes, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        // only while an existing series is altered
        if (m_estado != Estado::Editando || linha < 0 || linha >= m_serie.operacoes.size()) return;
        CopiarOperacao(m_serie.operacoes.at(linha).operacao);
    });
    // The state comes after the clearing because the buttons and PanelCodigo are set from m_existe
    // and m_serie.
    limpar();
    definirEstado(Estado::Navegando);
}

void TFormEL::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    limpar();
    definirEstado(Estado::Inserindo);
    ComboLayout->setFocus();
}

void TFormEL::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (m_estado != Estado::Navegando || !m_existe) return;
    definirEstado(Estado::Editando);
    EditNumero->setFocus();
}

// Leaves m_estado alone: callers follow it with definirEstado, which also refreshes the buttons.
void TFormEL::limpar()
{
    m_serie = TSerieNotas{};
    m_serie.empresa = EmpresaAtual;
    m_existe = false;
    ComboLayout->setCurrentIndex(0);
    EditNumero->clear();
    EditSerie->clear();
    limparOperacao();
    mostrarOperacoes();
}

void TFormEL::limparOperacao()
{
    EditOpnf->clear();
    EditOpnfDes->clear();
    EditVendeCpf->clear();
}

// A layout without a stored series is shown with an empty number instead of 0, and m_existe stays
// false, so Alterar is refused. Layout 0 never counts as existing.
void TFormEL::Carregar(int layout)
{
    m_serie = LerSerieNotas(EmpresaAtual, layout);
    m_existe = layout > 0 && ExisteSerieNotas(EmpresaAtual, layout);
    // findData answers -1 for a layout not in the combo; qMax turns that into 0, the blank item.
    ComboLayout->setCurrentIndex(qMax(0, ComboLayout->findData(layout)));
    EditNumero->setText(m_existe ? QString::number(m_serie.numero) : QString());
    EditSerie->setText(m_serie.serie);
    limparOperacao();
    mostrarOperacoes();
    definirEstado(Estado::Navegando);
}

void TFormEL::Buscar()
{
    if (editando()) return;
    // A field without a parent that is never shown; it only carries the chosen code back and goes
    // away on return.
    QLineEdit codigo;
    const bool escolheu = PesquisarCodigo(nullptr, {&codigo}, {}, SQLPesquisaSeriesNotas(), false, true, false, {EmpresaAtual});
    if (escolheu && codigo.text().toInt() > 0) Carregar(codigo.text().toInt());
}

void TFormEL::sairOperacao()
{
    if (!editando() || EditOpnf->text().trimmed().isEmpty()) return;
    // With the code unaltered the lookup runs but CopiarOperacao is not called, so merely passing
    // through the field does not bring up the question about a listed operation again.
    if (!m_lookupOpnf->CodigoAlterado()) {
        m_lookupOpnf->Pesquisar(EditOpnf);
        return;
    }
    if (m_lookupOpnf->Pesquisar(EditOpnf)) CopiarOperacao(CodigoOperacao(EditOpnf->text()));
}

// Change only copies the operation into the entry fields; the list is touched when Enter in
// EditVendeCpf calls AdicionarOperacao. Delete takes it out of m_serie at once, but the stored
// series stays as it was until Gravar. Any other answer just empties the entry fields.
void TFormEL::CopiarOperacao(int operacao)
{
    if (!editando()) return;
    const TOperacaoSerie *o = OperacaoDaSerie(m_serie, operacao);
    if (!o) return;   // a new one: the user goes on with its CPF answer
    const QString escolha = PerguntarRegistroExistente();
    if (escolha == QLatin1String("mrAlterar")) {
        EditOpnf->setText(QString::number(o->operacao));
        EditOpnfDes->setText(o->descricao);
        EditVendeCpf->setText(o->vendeCpf);
        EditVendeCpf->setFocus();
        return;
    }
    if (escolha == QLatin1String("mrExcluir")) {
        // Removal goes by the code, and o is not read after this point, since the list it was
        // found in has changed.
        RetirarOperacaoSerie(m_serie, operacao);
        mostrarOperacoes();
    }
    limparOperacao();
    EditOpnf->setFocus();
}

void TFormEL::AdicionarOperacao()
{
    if (!editando()) return;
    if (!exigirDireito(m_estado == Estado::Inserindo ? TDireito::Incluir : TDireito::Alterar)) return;
    try {
        AdicionarOperacaoSerie(m_serie, EditOpnf->text(), EditVendeCpf->text());
    } catch (const Excecao &e) {
        // The typed values stay for correction. Focus goes to the operation field when it is empty
        // or the message contains "operação" in lower case, otherwise to the CPF answer, so
        // rewording those messages can move the focus.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        (EditOpnf->text().trimmed().isEmpty() || e.mensagem().contains(QStringLiteral("operação")) ? EditOpnf : EditVendeCpf)->setFocus();
        return;
    }
    limparOperacao();
    EditOpnf->setFocus();
    mostrarOperacoes();
}

// Also called by the leaving question, which needs false whenever nothing was stored. The layout
// must be read before the second right is checked, because that right depends on it: a user who
// pressed Novo and picked layout 3, which already has a series, needs Alterar and not Incluir.
bool TFormEL::Gravar()
{
    if (!exigirDireito(TDireito::Gravar)) return false;
    if (!editando()) return false;
    m_serie.empresa = EmpresaAtual;
    m_serie.layout = ComboLayout->currentData().toInt();
    // renumbering a series that exists is an alteration; a layout's first series an insertion
    if (!exigirDireito(ExisteSerieNotas(m_serie.empresa, m_serie.layout) ? TDireito::Alterar : TDireito::Incluir)) return false;
    // Empty or non-numeric text becomes 0 here; the series is trimmed and upper-cased, so " a1" is
    // stored as "A1".
    m_serie.numero = EditNumero->text().trimmed().toInt();
    m_serie.serie = EditSerie->text().trimmed().toUpper();
    try {
        GravarSerieNotas(m_serie);
    } catch (const Excecao &e) {
        // The state does not change on a refusal, so the user goes on editing with everything
        // still typed.
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    Carregar(m_serie.layout);
    return true;
}

void TFormEL::FormClose(QObject *sender, TAcaoFechar &acao)
{
    // a series being typed was saved, given up or kept by the window's leaving question
    m_estado = Estado::Navegando;
    TFormBase::FormClose(sender, acao);
}

void TFormEL::definirEstado(Estado e)
{
    m_estado = e;
    const bool ed = editando();
    ComboLayout->setEnabled(m_estado != Estado::Editando);   // an altered series keeps its layout
    for (QLineEdit *c : {EditNumero, EditSerie, EditOpnf, EditVendeCpf}) c->setReadOnly(!ed);
    BotaoListaOpnf->setEnabled(ed);
    // A half-typed operation that was never added is dropped when editing ends.
    if (!ed) limparOperacao();
    atualizarBotoes();
}

void TFormEL::atualizarBotoes()
{
    const bool ed = editando();
    BotaoNovo->setEnabled(!ed);
    BotaoAlterar->setEnabled(!ed && m_existe);
    BotaoExcluir->setEnabled(!ed && m_existe);
    BotaoGravar->setEnabled(ed);
    BotaoBuscar->setEnabled(!ed);
    // Blank for layout 0. During an insertion the chosen layout does not appear here until the
    // save has reloaded the series.
    PanelCodigo->setText(m_serie.layout > 0 ? QString::number(m_serie.layout) : QString());
}

// Row i must show operacoes[i], because the double click uses the row as an index into that list;
// sorting the grid would break this. Call it after each change to the list. Shrinking the row
// count deletes the surplus items, and setItem frees the one it replaces.
void TFormEL::mostrarOperacoes()
{
    GridOperacoes->setRowCount(int(m_serie.operacoes.size()));
    for (int i = 0; i < m_serie.operacoes.size(); ++i) {
        const TOperacaoSerie &o = m_serie.operacoes[i];
        GridOperacoes->setItem(i, 0, new QTableWidgetItem(QString::number(o.operacao)));
        GridOperacoes->setItem(i, 1, new QTableWidgetItem(o.descricao));
        GridOperacoes->setItem(i, 2, new QTableWidgetItem(o.vendeCpf));
    }
}
