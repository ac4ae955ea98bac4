/*
 * Works on the shared loading dataset rather than on a copy of its own. The search loads that
 * dataset, its signals lead back to acompanharCarregamento, and the read-only boxes are bound to
 * fields of the same source. Dispatching builds a service from the dataset's current code and
 * company, so the loading it shows at that moment is the one dispatched. Showing the window
 * reopens the dataset and closing the window closes it, which anything else using the dataset will
 * notice too.
 */
#include "logistics/loadings/FormExped.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/ControlesForm.h"
#include "framework/input/VinculoCampo.h"
#include "framework/search/PesquisarReabrir.h"
#include "framework/session/Sessao.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"
#include "logistics/loadings/ServicoExpedicao.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFormExped::TFormExped(QWidget *pai) : TFormBase(pai)
{
    FormExped = this;
    setObjectName(QStringLiteral("FormExped"));
    setWindowTitle(QStringLiteral("Expedição de Carregamentos"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbExpedir", "&Expedir", "Expede o carregamento"}, BotaoBuscar, BotaoAjuda, BotaoSair}));
    tbExpedir = BotaoBarra(this, QStringLiteral("tbExpedir"));
    // dispatching alters the loading
    protegerAcao(tbExpedir, TDireito::Alterar);
    tbBuscar = BotaoBarra(this, QStringLiteral("tbBuscar"));
    auto *titulo = new QLabel(QStringLiteral("Expedição de Carregamento [v18.02.21.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    PanelCodigo = new QLabel(QStringLiteral(" Código => "), this);
    PanelCodigo->setObjectName(QStringLiteral("PanelCodigo"));
    v->addWidget(PanelCodigo);

    TDMVenCarregamento &dm = DMVenCarregamento();
    auto *f = new QFormLayout;
    // Each row ties a member pointer to its object name, label and dataset field, so one loop
    // creates and binds the boxes. Only the label is read as UTF-8; names and fields go through
    // fromLatin1 and must stay plain ASCII.
    const struct {
        QLineEdit *TFormExped::*membro;
        const char *nome, *rotulo, *campo;
    } campos[] = {{&TFormExped::DBEditData, "DBEditData", "Data", "CarsDataHora"},
                  {&TFormExped::DBEditQtde, "DBEditQtde", "Qtde Pedidos", "Qtde"},
                  {&TFormExped::DBEditValor, "DBEditValor", "Valor", "Valor"},
                  {&TFormExped::DBEditPeso, "DBEditPeso", "Peso", "Peso"},
                  {&TFormExped::DBEditStatus, "DBEditStatus", "Status", "carsta"},
                  {&TFormExped::DBEditVolume, "DBEditVolume", "Volume", "Volume"}};
    for (const auto &c : campos) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(c.nome));
        // The boxes only display, so Tab and mouse clicks pass them by.
        e->setFocusPolicy(Qt::NoFocus);
        (new TVinculoCampo(e, &dm.DsCar, QString::fromLatin1(c.campo)))->definirSomenteLeitura(true);
        this->*c.membro = e;
        f->addRow(QString::fromUtf8(c.rotulo), e);
    }
    v->addLayout(f);
    v->addStretch(1);
    resize(460, 330);

    connect(tbBuscar, &QToolButton::clicked, this, [this] { tbBuscarClick(); });
    connect(tbExpedir, &QToolButton::clicked, this, [this] { tbExpedirClick(); });
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [] { AbrirTopicoAjuda(24); });
    connect(BotaoBarra(this, QStringLiteral("tbSair")), &QToolButton::clicked, this, &QWidget::close);
    // Both lambdas use this; naming it as the context object makes Qt drop the connections
    // together with the window, even if the dataset emits later.
    connect(&dm, &TDMVenCarregamento::estadoMudou, this, [this] { acompanharCarregamento(); });
    connect(&dm, &TDMVenCarregamento::rolou, this, [this] { acompanharCarregamento(); });
    // Sets the first state of the button and code panel without waiting for a signal.
    acompanharCarregamento();
}

TFormExped::~TFormExped()
{
    // A newer window may have taken over the global pointer, so it is cleared only while it still
    // names this one.
    if (FormExped == this) FormExped = nullptr;
}

void TFormExped::acompanharCarregamento()
{
    TDMVenCarregamento &dm = DMVenCarregamento();
    tbExpedir->setEnabled(dm.MostraCarregamento());
    if (dm.MostraCarregamento()) MostrarCodigoPainel(this, &dm.QueryCar.campo(QStringLiteral("carcod")));
    else PanelCodigo->setText(QStringLiteral(" Código => "));
}

void TFormExped::showEvent(QShowEvent *evento)
{
    QWidget::showEvent(evento);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Skipping them keeps the loading on screen instead of reopening the dataset.
    if (!evento->spontaneous()) DMVenCarregamento().Abrir(0, 0);
}

void TFormExped::tbBuscarClick()
{
    try {
        PesquisarReabrir(SQLBuscaExpedicao(EmpresaAtual), &DMVenCarregamento().DsCar);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

bool TFormExped::tbExpedirClick()
{
    if (!exigirDireito(TDireito::Alterar)) return false;
    TDMVenCarregamento &dm = DMVenCarregamento();
    if (!dm.MostraCarregamento()) return false;
    const TServicoExpedicao servico(dm.Codigo(), dm.Empresa());
    // Asked before the wait window opens, so a loading already dispatched gets its own message and
    // Expedir is not called.
    if (servico.Expedido()) {
        MostrarMensagem(kMensagemCarregamentoJaExpedido, tmAdvertencia);
        return false;
    }
    MostrarAguarde(agProcessando);
    try {
        servico.Expedir();
    } catch (const Excecao &e) {
        // the dispatch was rolled back whole: the loading keeps its status
        FecharAguarde();
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    tbExpedir->setEnabled(false);
    // The wait window comes down before the message on this path and on the failure path, so it
    // does not stay up while the user reads.
    FecharAguarde();
    MostrarMensagem(QStringLiteral("Carregamento aguardando trânsito."), tmInformacao);
    dm.Fechar();
    return true;
}

void TFormExped::closeEvent(QCloseEvent *evento)
{
    TDMVenCarregamento &dm = DMVenCarregamento();
    if (dm.MostraCarregamento() && permiteAcao(TDireito::Alterar)) {
        const int r = MostrarMensagem(QStringLiteral("Deseja expedir este carregamento antes de sair?"), tmGravacao);
        if (r == mrCancel) {
            // Returning before Fechar leaves both the window and the loaded data as they were. Yes
            // dispatches first, and the remaining answer closes without dispatching.
            evento->ignore();
            return;
        }
        if (r == mrYes) tbExpedirClick();
    }
    dm.Fechar();
    QWidget::closeEvent(evento);
}
