/*
 * Builds a tabbed window from the list given by ColunasConfConta, with one code edit, list button
 * and read-only description per entry, all kept in maps keyed by column name. Carregar fills those
 * widgets from the settings of EmpresaAtual and locks them, Alterar unlocks them, and Gravar
 * collects the edits into one map, hands it to m_conf and loads again. The flag m_editando ties
 * these steps together: it decides whether saving does anything and whether Escape asks about
 * giving up.
 */
#include "finance/cash/FormConfConta.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/forms/PaginaRolavel.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormConfConta::TFormConfConta(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormConfConta"));
    setWindowTitle(QStringLiteral("Configurações de Contas"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(corpo());
    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("CONFIGURAÇÕES DE CONTAS"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    topo->addWidget(titulo, 1);
    tbAlterar = new QPushButton(QStringLiteral("&Alterar"), corpo());
    tbAlterar->setObjectName(QStringLiteral("tbAlterar"));
    tbGravar = new QPushButton(QStringLiteral("&Gravar"), corpo());
    tbGravar->setObjectName(QStringLiteral("tbGravar"));
    tbExcluir = new QPushButton(QStringLiteral("&Excluir"), corpo());
    tbExcluir->setObjectName(QStringLiteral("tbExcluir"));
    tbSair = new QPushButton(QStringLiteral("&Sair"), corpo());
    tbSair->setObjectName(QStringLiteral("tbSair"));
    for (QPushButton *b : {tbAlterar, tbGravar, tbExcluir, tbSair}) topo->addWidget(b);
    layout->addLayout(topo);
    PageControl1 = new QTabWidget(corpo());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1, 1);

    // Both queries skip accounts whose status is 'I', and through SQL's null rule also those whose
    // status is null. A code typed now can therefore only resolve to an account the list would
    // offer too.
    const QString contaDes = QStringLiteral("select conta_descricao from conta where conta_id = :0 and conta_status <> 'I'");
    const QString contaLista = QStringLiteral("select conta_id as Codigo, conta_descricao as Descrição, conta_codigo, gc_descricao from conta"
                                              " join grupo_conta on conta_gc_id = gc_id where conta_descricao like :0 and conta_status <> 'I'"
                                              " order by conta_descricao");
    // Pages are made on demand: the first entry that names a tab creates it and later ones find it
    // in this map. Tab order thus follows first appearance, and entries of one tab need not stand
    // together in the list.
    QMap<QString, QFormLayout *> abas;
    for (const TColunaConfConta &c : ColunasConfConta()) {
        QFormLayout *f = abas.value(c.aba);
        if (!f) {
            auto *pagina = new QWidget;
            f = new QFormLayout(pagina);
            if (c.aba == QLatin1String("Folha de Pagamento")) f->addRow(new QLabel(QStringLiteral("Informe as Contas para:"), pagina));
            AdicionarPaginaRolavel(PageControl1, pagina, c.aba);
            abas.insert(c.aba, f);
        }
        QWidget *pagina = f->parentWidget();
        auto *codigo = new QLineEdit(pagina);
        codigo->setObjectName(QStringLiteral("Edit_") + c.coluna);
        codigo->setMaximumWidth(80);
        auto *descricao = new QLineEdit(pagina);
        descricao->setObjectName(QStringLiteral("Des_") + c.coluna);
        descricao->setReadOnly(true);
        auto *botao = new QToolButton(pagina);
        botao->setObjectName(QStringLiteral("bb_") + c.coluna);
        botao->setText(QStringLiteral("..."));
        auto *linha = new QHBoxLayout;
        linha->addWidget(codigo);
        linha->addWidget(botao);
        linha->addWidget(descricao, 1);
        f->addRow(c.rotulo, linha);
        // The flag picks the table behind the code: charge types from tc, otherwise accounts from
        // conta. Both ways fill the same description edit, so the rest of the window need not tell
        // them apart.
        if (c.cobranca)
            VincularLookupCodigo(codigo, botao, QStringLiteral("select tcdes from tc where tccod= :0 "),
                                 QStringLiteral("select tccod,tcdes as descricao from tc where tcdes like :0 order by tcdes"), {descricao});
        else VincularLookupCodigo(codigo, botao, contaDes, contaLista, {descricao});
        // The three maps get the same keys here. Carregar indexes them with [] and no test, so a
        // column left out of one would yield a null pointer there.
        Codigos.insert(c.coluna, codigo);
        Descricoes.insert(c.coluna, descricao);
        Botoes.insert(c.coluna, botao);
    }
    PageControl1->setCurrentIndex(0);
    // one settings row, altered (its first save makes it): the alter right for both
    protegerAcao(tbAlterar, TDireito::Alterar);
    protegerAcao(tbGravar, TDireito::Alterar);
    connect(tbAlterar, &QPushButton::clicked, this, [this] { Alterar(); });
    connect(tbGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(tbExcluir, &QPushButton::clicked, this, [this] { Excluir(); });
    connect(tbSair, &QPushButton::clicked, this, &QWidget::close);
    // Loading has to wait until the maps are full and the buttons exist, because it writes to the
    // edits and ends by switching the buttons.
    Carregar();
    resize(720, 480);
}

// Serves the first display, the refresh after saving and the cancelling of an edit. Since it reads
// the stored values again, whatever was typed and not saved is dropped.
void TFormConfConta::Carregar()
{
    const QMap<QString, int> valores = m_conf.Ler(EmpresaAtual);
    for (const TColunaConfConta &c : ColunasConfConta()) {
        // A column missing from the map reads as 0 and is shown blank. Gravar turns a blank back
        // into 0, so "not configured" survives a load and a save unchanged.
        const int v = valores.value(c.coluna);
        // Holds back the edit's signals until the end of this pass, so nothing connected to it
        // reacts to the text set by code. The description is written directly instead.
        const QSignalBlocker bloqueio(Codigos[c.coluna]);
        Codigos[c.coluna]->setText(v > 0 ? QString::number(v) : QString());
        // a configured account shows its name even when it became inactive since
        Descricoes[c.coluna]->setText(m_conf.Descricao(c, v));
    }
    DefinirEdicao(false);
}

// The one place that changes m_editando, so flag, buttons and edits cannot drift apart. The
// descriptions stay read-only in both states.
void TFormConfConta::DefinirEdicao(bool editando)
{
    m_editando = editando;
    tbAlterar->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    for (QLineEdit *e : Codigos) e->setReadOnly(!editando);
    for (QToolButton *b : Botoes) b->setEnabled(editando);
}

void TFormConfConta::Alterar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    DefinirEdicao(true);
}

void TFormConfConta::Gravar()
{
    if (!exigirDireito(TDireito::Alterar)) return;
    if (!m_editando) return;
    QMap<QString, int> valores;
    for (auto i = Codigos.cbegin(); i != Codigos.cend(); ++i) valores.insert(i.key(), i.value()->text().trimmed().toInt());
    try {
        m_conf.Gravar(EmpresaAtual, valores);
        // Reached only when the save did not throw. After a failure the window stays in editing
        // with the typed codes in place, ready for another try.
        Carregar();
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    } catch (const std::exception &e) {
        MostrarMensagem(QString::fromUtf8(e.what()), tmAdvertencia);
    }
}

void TFormConfConta::Excluir()
{
    if (!exigirDireito(TDireito::Excluir)) return;
    MostrarMensagem(QStringLiteral("Não é permitido remover esse registro!"), tmAdvertencia);
}

void TFormConfConta::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    // Setting the key to 0 and returning keeps Escape from the base handler while an edit is open.
    // Any answer but yes leaves the edit as it was.
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) Carregar();
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
