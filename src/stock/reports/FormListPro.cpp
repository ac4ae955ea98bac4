/*
 * Offers one print action behind a toolbar and runs it in a fixed sequence: printer choice, wait
 * box, print job, wait box closed. The click is connected through ExecutarTratandoExcecao, so
 * tbImprimirClick may let exceptions leave it. EmpresaAtual is read when the job starts.
 */
#include "stock/reports/FormListPro.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/crud/EventosForm.h"
#include "framework/forms/FormAguarde.h"
#include "framework/output/FormImpressoras.h"
#include "framework/session/Sessao.h"
#include "stock/reports/ListagemProdutos.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TFormListPro::TFormListPro(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormListPro"));
    setWindowTitle(QStringLiteral("Listagem de produtos"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbImprimir", "&Imprimir", "Imprime a listagem"}, BotaoAjuda, BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("LISTAGEM DE PRODUTOS"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(new QLabel(QStringLiteral("Imprime Listagem de produtos agrupados por endereço e\nfornecedor."), this));
    v->addStretch(1);
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbImprimirClick(); }); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    declararSemGravacao(tbImprimir);
    resize(420, 200);
}

void TFormListPro::FormShow(QObject *sender)
{
    TFormBase::FormShow(sender);
    PrepararExibicaoForm(this, nullptr);
}

void TFormListPro::tbImprimirClick()
{
    const QVariant escolha = SelecionarImpressora();
    // An invalid variant means that no choice came back; the wait box is not open yet, so
    // returning needs no cleanup.
    if (!escolha.isValid()) return;
    const QVariantList v = escolha.toList();
    const QString porta = v.value(0).toString();
    // A missing, non-numeric or zero entry converts to 0 and is raised to 1, while 3 stays 3.
    const int copias = qMax(1, v.value(3).toInt());
    MostrarAguarde(agImprimindo);
    try {
        ImprimirListagemProdutos(porta, copias, EmpresaAtual);
    } catch (...) {
        // Without this the wait box would stay open on a failed job, since the rethrow skips the
        // FecharAguarde below.
        FecharAguarde();
        throw;
    }
    FecharAguarde();
}
