#include "logistics/maps/FormImprMapaColeta.h"

#include "framework/core/Aplicacao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/RotinaTecla.h"
#include "framework/input/TratamentoTeclas.h"
#include "framework/search/MemoriaCodigo.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/FormulaSelecao.h"
#include "logistics/loadings/CarregamentoCompartilhado.h"
#include "logistics/maps/MapaSeparacao.h"
#include "logistics/maps/ReimpressaoMapa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFormImprMapaColeta::TFormImprMapaColeta(QWidget *pai) : TFormBase(pai)
{
    FormImprMapaColeta = this;
    setObjectName(QStringLiteral("FormImprMapaColeta"));
    setWindowTitle(QStringLiteral("ReImprimir Notas Fiscais de Venda"));
    auto *v = new QVBoxLayout(corpo());
    v->addWidget(CriarBarraCadastro(this, {{"tbImprimir", "&ReImprimir", "Reimprime Notas Fiscais"}, BotaoAjuda, BotaoSair}));
    tbImprimir = BotaoBarra(this, QStringLiteral("tbImprimir"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("IMPRESSÃO DO MAPA COLETA"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(new QLabel(QStringLiteral("Carregamento:"), corpo()));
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
    connect(BotaoBarra(this, QStringLiteral("tbAjuda")), &QToolButton::clicked, this, [] { AbrirTopicoAjuda(105); });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
}

TFormImprMapaColeta::~TFormImprMapaColeta()
{
    if (FormImprMapaColeta == this) FormImprMapaColeta = nullptr;
}

bool TFormImprMapaColeta::tbImprimirClick()
{
    tbImprimir->setEnabled(false);
    tbSair->setEnabled(false);
    struct Reabilitar {
        TFormImprMapaColeta *w;
        ~Reabilitar()
        {
            w->tbImprimir->setEnabled(true);
            w->tbSair->setEnabled(true);
        }
    } reabilitar{this};
    if (EditCar->text().trimmed().isEmpty()) {
        MostrarMensagem(MensagemColetaVazia, tmAdvertencia);
        return false;
    }
    QStringList itens;
    if (!ValidarFormulaSelecao(EditCar->text(), itens)) return false;
    const QList<int> carregamentos = CarregamentosMapaColeta(EmpresaAtual, itens);
    if (carregamentos.isEmpty()) {
        MostrarMensagem(MensagemColetaVazia, tmAdvertencia);
        return false;
    }
    ImprimirMapaSeparacao(ListaCarregamentosMapa(carregamentos), QString());
    return true;
}

void TFormImprMapaColeta::bbLCarClick()
{
    EditAux->clear();
    if (!PesquisarCodigo(&DMVenCarregamento().DsCar, {EditAux}, {}, SQLBuscaMapaColeta(EmpresaAtual), false)) return;
    EditCar->setText(EditCar->text() + EditAux->text());
    EditCar->setFocus();
    EditCar->end(false);
}
