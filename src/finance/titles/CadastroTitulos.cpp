/*
 * Builds the parts that the title register windows share and runs the questions they ask alike.
 * MontarCadastroTitulos lays heading, toolbar and page control on the window's body and hands back
 * the pointers; the window then fills its pages with widgets from the smaller builders. The
 * question helpers keep no state of their own: they learn about the title through flags and
 * callbacks, and a callback is read when the event happens, not when it is installed.
 */
#include "finance/titles/CadastroTitulos.h"

#include "finance/titles/JanelaTitulos.h"
#include "framework/core/Excecao.h"
#include "framework/crud/PerguntaRegistroExistente.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/FormBase.h"
#include "framework/forms/Mensagem.h"
#include "framework/text/TextoParaValor.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TBarraCadastroTitulos MontarCadastroTitulos(TFormBase *janela, const QString &cabecalho,
                                            std::initializer_list<std::pair<const char *, const char *>> extras)
{
    TBarraCadastroTitulos b;
    QWidget *corpo = janela->corpo();
    b.layout = new QVBoxLayout(corpo);
    CabecalhoJanelaTitulos(corpo, b.layout, cabecalho);
    auto *ferramentas = new QHBoxLayout;
    // Adds to the toolbar row as it creates, so the order of the calls below is the order on
    // screen from left to right.
    const auto botao = [corpo, ferramentas](const char *nome, const char *texto) { return BotaoJanelaTitulos(corpo, ferramentas, nome, texto); };
    b.tbNovo = botao("tbNovo", "&Novo");
    b.tbAlterar = botao("tbAlterar", "&Alterar");
    b.tbGravar = botao("tbGravar", "&Gravar");
    b.tbExcluir = botao("tbExcluir", "&Excluir");
    b.tbBaixar = botao("tbBaixar", "Baixar");
    b.ToolButton3 = botao("ToolButton3", "&Buscar");
    b.tbImprimir = botao("tbImprimir", "&Imprimir");
    for (const auto &[nome, texto] : extras) b.extras << botao(nome, texto);
    // The pointer is not kept in b, so a window that needs this button has to find it by its
    // object name.
    botao("tbAjuda", "A&juda");
    b.tbSair = botao("tbSair", "&Sair");
    // The stretch must come before PanelCodigo is added: it takes the free width and pushes the
    // code to the right edge.
    ferramentas->addStretch();
    b.PanelCodigo = new QLabel(QStringLiteral(" Código => "), corpo);
    b.PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    ferramentas->addWidget(b.PanelCodigo);
    b.layout->addLayout(ferramentas);
    // Goes through QWidget::close, so the window's closeEvent still decides whether it may go.
    QObject::connect(b.tbSair, &QPushButton::clicked, janela, &QWidget::close);

    b.PageControl1 = new QTabWidget(corpo);
    b.PageControl1->setObjectName(QStringLiteral("PageControl1"));
    b.layout->addWidget(b.PageControl1, 1);
    return b;
}

QDateEdit *DataCadastroTitulos(const QString &nome, QWidget *pai)
{
    auto *d = new QDateEdit(pai);
    d->setObjectName(nome);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

QToolButton *BotaoListaCadastroTitulos(const QString &nome, QWidget *pai, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setText(texto);
    return b;
}

// The column count comes from titulos and the grid starts with no rows. With linhas false the
// triggers and selection stay at Qt's defaults, which let the user edit cells.
QTableWidget *GradeCadastroTitulos(const QString &nome, const QStringList &titulos, QWidget *pai, bool linhas)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    if (linhas) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    return g;
}

QTableWidget *GradeParcelasCadastroTitulos(QWidget *pai)
{
    // The position in this list is the column index: Status is 0, Valor is 2 and Dt.Competência is
    // 6. Leaving linhas out makes the grid read-only.
    return GradeCadastroTitulos(QStringLiteral("DBGridCP"),
                                {QStringLiteral("Status"), QStringLiteral("Parc"), QStringLiteral("Valor"), QStringLiteral("ID.Cobrança"),
                                 QStringLiteral("Cobrança"), QStringLiteral("Dt.Venc"), QStringLiteral("Dt.Competência")},
                                pai);
}

QPushButton *BotaoIncluirCadastroTitulos(const QString &nome, QWidget *pai)
{
    auto *b = new QPushButton(QStringLiteral("Incluir"), pai);
    b->setObjectName(nome);
    return b;
}

void RotulosCadastroTitulos(QBoxLayout *linha, QWidget *pai, std::initializer_list<std::pair<const char *, QWidget *>> controles)
{
    for (const auto &[rotulo, w] : controles) {
        // Tests the first character: an empty caption gives no label, while a null pointer would
        // be dereferenced, so each entry needs a string.
        if (*rotulo) linha->addWidget(new QLabel(QString::fromUtf8(rotulo), pai));
        linha->addWidget(w);
    }
}

void TotaisRateioCadastroTitulos(QWidget *pai, QLabel *&percentual, QLabel *&valor)
{
    // Both references are overwritten with new labels, which belong to pai but sit in no layout
    // until the caller places them.
    percentual = new QLabel(QStringLiteral("0,00"), pai);
    percentual->setObjectName(QStringLiteral("LblRateio"));
    valor = new QLabel(QStringLiteral("0,00"), pai);
    valor->setObjectName(QStringLiteral("LblValor"));
}

// Runs a query at each call, so the workstation's clock plays no part.
QDate HojeCadastroTitulos() { return SelecionarValor(QStringLiteral("select current_date")).toDate(); }

bool SimCadastroTitulos(const QString &pergunta) { return MostrarMensagem(pergunta, tmConfirmacao) == mrYes; }

QString DataTextoCadastroTitulos(const QDate &d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

void VigiarQtdeParcelasTitulos(QLineEdit *quantidade, QLineEdit *valor, std::function<bool()> inserindo)
{
    // The connection lives as long as quantidade, its context object; valor is held as a plain
    // pointer and must live as long.
    QObject::connect(quantidade, &QLineEdit::editingFinished, quantidade, [quantidade, valor, inserindo = std::move(inserindo)] {
        // A count of 3 with a value of 150 returns here; the same count with a value of 0 goes on
        // to the warning.
        if (!inserindo() || quantidade->text().trimmed().isEmpty() || TextoParaValor(valor->text()) > Decimal(0)) return;
        valor->setText(QStringLiteral("0"));
        // Emptied before the message, because the message can take the focus and make the edit
        // finish again; the empty count then stops the second round.
        quantidade->clear();
        MostrarMensagem(QStringLiteral("Valor deve ser maior que zero"), tmAdvertencia);
        valor->setFocus();
    });
}

std::optional<QString> PerguntarParcelaExistenteTitulos(bool baixada)
{
    // Only the two refused answers are intercepted. An instalment that is not settled passes its
    // answer on unchanged.
    const QString resposta = PerguntarRegistroExistente();
    if (baixada && resposta == QLatin1String("mrAlterar")) {
        MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser alterada."), tmAdvertencia);
        return std::nullopt;
    }
    if (baixada && resposta == QLatin1String("mrExcluir")) {
        MostrarMensagem(QStringLiteral("Esta parcela já foi baixada. Não poderá ser excluída."), tmAdvertencia);
        return std::nullopt;
    }
    return resposta;
}

void ImprimirCadastroTitulos(QPushButton *botao, bool haTitulo, const std::function<void()> &imprimir)
{
    // Disabled first, so a second click cannot start another print while a dialog or preview runs.
    // It is still disabled on return, also after a refusal.
    botao->setEnabled(false);
    try {
        if (!haTitulo) MostrarMensagem(QStringLiteral("Nestas condições não há o que ser impresso."), tmInformacao);
        else imprimir();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

bool ConfirmarSaidaCadastroTitulos(const std::function<bool()> &emEdicao, const std::function<bool()> &gravar,
                                   const std::function<void()> &descartar)
{
    // With nothing typed the window closes without a question. The state is read again after a
    // successful save, so a save that returns true but leaves the title in edit still keeps the
    // window open.
    if (!emEdicao()) return true;
    const int r = MostrarMensagem(QStringLiteral("Deseja salvar alterações antes de sair?"), tmGravacao);
    // a save that fails keeps the window and what was typed
    if (r == mrYes) return gravar() && !emEdicao();
    if (r == mrNo) {
        descartar();
        return true;
    }
    // Any answer other than Yes or No counts as staying.
    return false;
}
