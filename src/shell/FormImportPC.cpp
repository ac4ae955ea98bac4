/*
 * Builds a window where the user picks one import, passes its index to a client object and shows
 * what comes back. The client's signals drive the screen: lines go to the log, the record count to
 * a label, and the end signal finishes the run on the execution bar. Executar does nothing while a
 * run is in progress.
 */
#include "shell/FormImportPC.h"

#include "shell/ClienteImportacaoPC.h"
#include "shell/OpcoesImportacaoPC.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TFormImportPC::TFormImportPC(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormImportPC"));
    setWindowTitle(QStringLiteral("Importadora PC"));
    // Closing deletes the window, so it must be created with new; the client is its child and goes
    // with it.
    setAttribute(Qt::WA_DeleteOnClose);
    FormImportPC = this;

    m_barra = CriarBarraExecucao(this);

    auto *grupo = new QGroupBox(this);
    grupo->setObjectName(QStringLiteral("RadioGroup1"));
    auto *radios = new QVBoxLayout(grupo);
    m_opcoes = new QButtonGroup(this);
    const QList<TOpcaoImportacaoPC> &opcoes = OpcoesImportacaoPC();
    for (int i = 0; i < opcoes.size(); ++i) {
        auto *r = new QRadioButton(opcoes[i].legenda, grupo);
        radios->addWidget(r);
        // The button id is the option's index, so checkedId() later gives the position in
        // OpcoesImportacaoPC(): the third option yields 2.
        m_opcoes->addButton(r, i);
    }
    m_opcoes->button(0)->setChecked(true);

    m_memo = new TLogExecucao(this);
    m_progresso = new QLabel(this);

    auto *layout = new QVBoxLayout(corpo());
    layout->addLayout(m_barra.layout);
    layout->addWidget(grupo);
    layout->addWidget(m_memo);
    layout->addWidget(m_progresso);
    resize(480, 420);

    m_cliente = new TClienteImportacaoPC(this);
    connect(m_cliente, &TClienteImportacaoPC::memoLimpo, m_memo, &TLogExecucao::limpar);
    connect(m_cliente, &TClienteImportacaoPC::linhaMemo, m_memo, &TLogExecucao::adicionar);
    connect(m_cliente, &TClienteImportacaoPC::progresso, this,
            [this](int n) { m_progresso->setText(QStringLiteral("Registros gravados: %1").arg(n)); });
    connect(m_cliente, &TClienteImportacaoPC::terminou, this, [this](bool ok, const QString &mensagem) {
        m_memo->descarregar();   // the whole log before the warning
        TerminarExecucao(m_barra, ok, mensagem);
    });
    connect(m_barra.executar, &QToolButton::clicked, this, &TFormImportPC::Executar);
    // the import writes the records it brings
    protegerAcao(m_barra.executar, TDireito::Incluir);
}

TFormImportPC::~TFormImportPC()
{
    // Clears the global only if it still points here, so destroying an older window leaves a newer
    // one registered.
    if (FormImportPC == this) FormImportPC = nullptr;
}

void TFormImportPC::Executar()
{
    // Checked here as well as on the button, because this method is public and can be called
    // without a click.
    if (!exigirDireito(TDireito::Incluir)) return;
    if (m_cliente->emAndamento()) return;
    m_barra.executar->setEnabled(false);
    m_progresso->clear();
    m_cliente->Executar(m_opcoes->checkedId(), HostImportacao(), PortaImportacao());
}
