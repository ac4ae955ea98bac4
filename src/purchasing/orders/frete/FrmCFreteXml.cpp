#include "purchasing/orders/frete/FrmCFreteXml.h"

#include "purchasing/orders/frete/ImportacaoCFrete.h"

#include "framework/input/SelecaoArquivo.h"
#include "framework/core/Aplicacao.h"
#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TFrmCFreteXml::TFrmCFreteXml(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FrmCFreteXml"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Importar Conhecimento de Frete"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(QStringLiteral("IMPORTAR CONHECIMENTO DE FRETE"), corpo());
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);
    v->addWidget(CriarBarraCadastro(this, {{"tbGravar", "&Importar", "Importa a planilha"}, BotaoAjuda, BotaoSair}));
    tbGravar = BotaoBarra(this, QStringLiteral("tbGravar"));
    tbAjuda = BotaoBarra(this, QStringLiteral("tbAjuda"));
    tbSair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *g = new QGridLayout;
    v->addLayout(g);
    auto edit = [this](const char *nome, const QString &texto = {}) {
        auto *e = new QLineEdit(texto, corpo());
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        return e;
    };
    EditArquivo = edit("EditArquivo");
    BtnArquivo = new QPushButton(QStringLiteral("..."), corpo());
    BtnArquivo->setObjectName(QStringLiteral("BtnArquivo"));
    EditFornecedor = edit("EditFornecedor");
    BtnFornecedor = new QPushButton(QStringLiteral("..."), corpo());
    BtnFornecedor->setObjectName(QStringLiteral("BtnFornecedor"));
    BtnFornecedor->setToolTip(QStringLiteral("Listagem de Fornecedores"));
    EditFornecedorDes = edit("EditFornecedorDes");
    EditSerie = edit("EditSerie", QString::fromLatin1(TImportacaoCFrete::Serie));
    EditSubSerie = edit("EditSubSerie");
    EditModelo = edit("EditModelo", QString::fromLatin1(TImportacaoCFrete::Modelo));
    DataLancamento = new QDateEdit(QDate::currentDate(), corpo());
    DataLancamento->setObjectName(QStringLiteral("DataLancamento"));
    DataLancamento->setCalendarPopup(true);
    DataLancamento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    const auto linha = [this, g](int l, const QString &rotulo, const QList<QWidget *> &ws) {
        g->addWidget(new QLabel(rotulo, corpo()), l, 0);
        auto *h = new QHBoxLayout;
        for (QWidget *w : ws) h->addWidget(w);
        g->addLayout(h, l, 1);
    };
    linha(0, QStringLiteral("Local do Arquivo"), {EditArquivo, BtnArquivo});
    linha(1, QStringLiteral("Fornecedor"), {EditFornecedor, BtnFornecedor, EditFornecedorDes});
    linha(2, QStringLiteral("Série"), {EditSerie, new QLabel(QStringLiteral("Sub-série"), corpo()), EditSubSerie, new QLabel(QStringLiteral("Modelo NF"), corpo()),
                                      EditModelo});
    linha(3, QStringLiteral("Data de Lançamento"), {DataLancamento});
    v->addStretch(1);

    // the carrier only from the list: suppliers of type "SE"
    auto *lookup = VincularLookupCodigo(EditFornecedor, BtnFornecedor,
                                        QStringLiteral("select pardes from forn join par on parcod = forparcod and fortforcod = 'SE' where parcod = :0"),
                                        QStringLiteral("select parcod, pardes as fornecedor from forn join par on parcod = forparcod and fortforcod = 'SE' "
                                                       "and pardes like :0 order by fornecedor"),
                                        {EditFornecedorDes});
    Q_UNUSED(lookup);
    connect(BtnArquivo, &QPushButton::clicked, this, [this] {
        const QString arquivo = EscolherArquivo(this, QStringLiteral("Local do Arquivo"), QDir::homePath(),
                                                             QStringLiteral("Planilhas (*.xlsx *.csv);;Todos (*)"));
        if (!arquivo.isEmpty()) EditArquivo->setText(arquivo);
    });
    declararSemGravacao(BtnArquivo);
    connect(tbGravar, &QToolButton::clicked, this, [this] { Importar(); });
    connect(tbAjuda, &QToolButton::clicked, this, [this] {
        int tecla = Qt::Key_F1;
        FormKeyDown(this, tecla, {});
    });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);
    definirKeyPreview(true);
    FrmCFreteXml = this;
}

TFrmCFreteXml::~TFrmCFreteXml()
{
    if (FrmCFreteXml == this) FrmCFreteXml = nullptr;
}

int TFrmCFreteXml::Importar()
{
    if (!exigirDireito(TDireito::Incluir)) return 0;
    if (EditFornecedor->text().toInt() <= 0) {
        MostrarMensagem(QStringLiteral("Selecione um Fornecedor."), tmAdvertencia);
        return 0;
    }
    if (EditArquivo->text().trimmed().isEmpty()) {
        MostrarMensagem(QStringLiteral("Selecione o arquivo a ser importado."), tmAdvertencia);
        return 0;
    }
    try {
        TImportacaoCFrete importacao(EmpresaAtual, EditFornecedor->text().toInt(), DataLancamento->date());
        const int n = importacao.Importar(EditArquivo->text(), [](const QString &p) { return MostrarMensagem(p, tmConfirmacao) == mrYes; });
        if (n > 0) MostrarMensagem(QStringLiteral("Importação realizada com sucesso"), tmInformacao);
        return n;
    } catch (const Excecao &e) {
        MostrarMensagem(QStringLiteral("A importação não foi feita; nada foi gravado.\r\n") + e.mensagem(), tmAdvertencia);
        return 0;
    }
}
