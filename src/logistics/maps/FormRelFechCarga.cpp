#include "logistics/maps/FormRelFechCarga.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/DestaqueCampo.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/output/PaginaDesenhada.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"
#include "logistics/maps/ManifestoEntrega.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

TFormRelFechCarga::TFormRelFechCarga(QWidget *pai) : TFormBase(pai)
{
    FormRelFechCarga = this;
    setObjectName(QStringLiteral("FormRelFechCarga"));
    setWindowTitle(QStringLiteral("Imprimir Relatório de Fechamento de Carga"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbImprimir", "&Imprimir", "Imprime os Romaneios de Entrega"}, BotaoAjuda, BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("FECHAMENTO DE CARGA"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(new QLabel(QStringLiteral("Carregamentos:"), corpo()));
    auto *h = new QHBoxLayout;
    EditCar = new QLineEdit(corpo());
    EditCar->setObjectName(QStringLiteral("EditCar"));
    EditCar->setMaxLength(255);
    bbLCar = new QToolButton(corpo());
    bbLCar->setObjectName(QStringLiteral("bbLCar"));
    bbLCar->setText(QStringLiteral("..."));
    bbLCar->setToolTip(QStringLiteral("Listagem de Carregamentos"));
    h->addWidget(EditCar, 1);
    h->addWidget(bbLCar);
    v->addLayout(h);
    v->addWidget(new QLabel(QStringLiteral("Separe com ponto-e-vírgula os números e/ou intervalos a serem impressos. Ex.: ?-4; 6; 12-20; 25-?"), corpo()));
    v->addWidget(new QLabel(QStringLiteral("Assim o sistema selecionará os menores que 4, igual a 6, entre 12 e 20 e os maiores que 25."), corpo()));
    EditAux = new QLineEdit(corpo());
    EditAux->setObjectName(QStringLiteral("EditAux"));
    EditAux->setVisible(false);
    v->addStretch(1);
    resize(640, 260);

    InstalarRotinaTecla(EditCar, [this](QChar &tecla) {
        AbrirPesquisaComEspaco(EditCar, tecla, bbLCar);
        FiltrarTeclaListaCodigos(tecla);
    });
    connect(bbLCar, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { bbLCarClick(); }); });
    connect(tbImprimir, &QToolButton::clicked, this, [this] { ExecutarTratandoExcecao([this] { tbImprimirClick(); }); });
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [] { AbrirTopicoAjuda(125); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

TFormRelFechCarga::~TFormRelFechCarga()
{
    if (FormRelFechCarga == this) FormRelFechCarga = nullptr;
}

bool TFormRelFechCarga::tbImprimirClick()
{
    // the window and "&Sair" come back whatever happens below
    corpo()->setEnabled(false);
    tbSair->setEnabled(false);
    struct Reabilitar {
        TFormRelFechCarga *w;
        ~Reabilitar()
        {
            w->corpo()->setEnabled(true);
            w->tbSair->setEnabled(true);
        }
    } reabilitar{this};
    EditCar->setText(NormalizarFormula(EditCar->text()));
    QStringList itens;
    if (!ValidarFormulaSelecao(EditCar->text(), itens)) return false;
    const TDadosManifesto dados = LerDadosManifesto(EmpresaAtual, itens);
    if (dados.notas.isEmpty()) {
        MostrarMensagem(MensagemManifestoVazio, tmInformacao);
        return false;
    }
    MostrarAguarde(agImprimindo);
    struct FecharAguardeManifesto {
        ~FecharAguardeManifesto() { FecharAguarde(); }
    } fechar;
    ExecutarRvSystemA4(QStringLiteral("Romaneio de entrega"), QPageLayout::Landscape,
                       [&dados](TPaginaDesenhada &pagina) { DesenharManifesto(dados, pagina); });
    return true;
}

void TFormRelFechCarga::bbLCarClick()
{
    EditAux->clear();
    if (!PesquisarCodigo(&DMVenCarregamento().DsCar, {EditAux}, {}, SQLBuscaManifesto(), false, true, true, {EmpresaAtual})) return;
    EditCar->setText(EditCar->text() + EditAux->text());
    EditCar->setFocus();
    EditCar->end(false);
}
