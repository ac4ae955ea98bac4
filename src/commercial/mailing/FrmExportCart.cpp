/*
 * Form that asks for a sales area and exports or prints the customers found there. Both button
 * handlers read the area through AreaVenda and run inside ExecutarMostrandoErro. Export runs the
 * statement here and hands the rows to ExportarDados, while printing is left entirely to
 * ImprimirCarteira.
 */
#include "commercial/mailing/FrmExportCart.h"

#include "commercial/mailing/CarteiraClientes.h"
#include "commercial/visits/GradeVisitas.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/Consulta.h"
#include "framework/forms/Mensagem.h"
#include "framework/input/CompCtrl.h"
#include "framework/output/FonteConsulta.h"
#include "framework/output/FormExportaArq.h"
#include "framework/search/CodigoDigitado.h"
#include "framework/search/ControlesCodigo.h"
#include "framework/search/EscolhaSimples.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TFrmExportCart::TFrmExportCart(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmExportCart"));
    setWindowTitle(QStringLiteral("Exportar a Carteira"));
    auto *layout = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("EXPORTAR A CARTEIRA [v26.12.15.01]"), corpo());
    titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
    layout->addWidget(titulo);
    layout->addWidget(CriarBarraCadastro(this, {{"tbExportar", "Exportar", "Exporta a carteira para o arquivo Carteira.txt"},
                                                {"ToolButton1", "&Imprimir", "Imprime a carteira"}, BotaoSair}));
    // The buttons are looked up by the names given to CriarBarraCadastro, so the bar has to exist
    // first and the names must match.
    tbExportar = BotaoBarra(this, QStringLiteral("tbExportar"));
    ToolButton1 = BotaoBarra(this, QStringLiteral("ToolButton1"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    declararSemGravacao(tbExportar);
    declararSemGravacao(ToolButton1);
    connect(tbExportar, &QToolButton::clicked, this, &TFrmExportCart::tbExportarClick);
    connect(ToolButton1, &QToolButton::clicked, this, &TFrmExportCart::ToolButton1Click);
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    auto *linha = new QHBoxLayout;
    EditAV2 = new QLineEdit(corpo());
    EditAV2->setObjectName(QStringLiteral("EditAV2"));
    // Nine digits give at most 999999999, which fits a 32-bit int; a tenth digit could exceed
    // 2147483647.
    EditAV2->setMaxLength(9);
    EditAV2->setFixedWidth(80);
    bbAV2 = CriarBotaoLista(corpo(), QStringLiteral("bbAV2"));
    bbAV2->setEnabled(true);
    EditAV2Des = CriarEditDescricao(corpo(), QStringLiteral("EditAV2Des"));
    // The first statement finds the description for a typed code, the second lists areas by
    // description; EditAV2Des receives the description.
    VincularLookupCodigo(EditAV2, bbAV2, QStringLiteral("select av_descricao from area_venda where av_codigo =:0"),
                         QStringLiteral("select av_codigo,av_descricao from area_venda where av_descricao like :0 order by av_descricao"), {EditAV2Des});
    TCompCtrl::Create(EditAV2)->SomenteNumeros();
    linha->addWidget(new QLabel(QStringLiteral("Área de Venda"), corpo()));
    linha->addWidget(EditAV2);
    linha->addWidget(bbAV2);
    linha->addWidget(EditAV2Des, 1);
    layout->addLayout(linha);
    layout->addWidget(new QLabel(QStringLiteral("Deixe a área em branco para todas as áreas."), corpo()));
    layout->addStretch(1);
    resize(560, 200);
}

// A result of 0 puts no area condition in the statements, which is what the hint about a blank
// field relies on.
int TFrmExportCart::AreaVenda() const { return CodigoFiltroDigitado(EditAV2->text(), QStringLiteral("Área de Venda")); }

void TFrmExportCart::tbExportarClick()
{
    // AreaVenda is called inside the lambda so that an error raised for the typed code is handled
    // like one from the query or the export.
    ExecutarMostrandoErro([this] {
        const int area = AreaVenda();
        const TFiltroSQL f = SQLExportacaoCarteira(area);
        TConsulta q(f.sql);
        q.definirParametros(f.valores);
        TFonteConsulta fonte(q);
        TOpcoesExportacao opcoes;
        opcoes.codificacao = TCodificacaoArquivoTexto::CP1252;
        // The handler shows its own message at the end, so the exporter's notice is turned off to
        // avoid announcing the file twice.
        opcoes.avisarConclusao = false;
        // The path passed has no extension; the message takes the file name from the returned path
        // instead.
        const QString arquivo = ExportarDados(fonte, PastaAreaTrabalho() + QStringLiteral("/Carteira"), opcoes);
        // only a file really written is announced
        if (!arquivo.isEmpty())
            MostrarMensagem(QStringLiteral("Exportação concluída. Arquivo %1 gerado no Desktop").arg(QFileInfo(arquivo).fileName()), tmInformacao);
    });
}

void TFrmExportCart::ToolButton1Click()
{
    // The result can be ignored because ImprimirCarteira itself tells the user when no customer is
    // found.
    ExecutarMostrandoErro([this] { ImprimirCarteira(AreaVenda()); });
}
