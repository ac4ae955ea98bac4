#include "sales/orders/FormConsultaPV.h"

#include "framework/core/Excecao.h"
#include "framework/crud/BarraCadastro.h"
#include "framework/data/FormatoCampo.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/output/RelatorioJasper.h"
#include "framework/session/Sessao.h"
#include "sales/orders/Pedido.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const char *const kStatusConsultaPV[] = {"AP", "AB", "AA", "MP", "MT", "FT", "EX"};
const char *const kTitulosStatusConsultaPV[] = {"AP - Orçamento", "AB - Aceito Bloqueado - Reserva", "AA - Aceito Aprovado - Reserva",
                                                "MP - Mapeado - Reserva", "MT - Montado - Reserva", "FT - Faturado", "EX - Excluído"};

QLineEdit *editNumerico(QWidget *pai, const char *nome)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    e->setMaximumWidth(100);
    return e;
}
} // namespace

TFormConsultaPV::TFormConsultaPV(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FormConsultaPV"));
    setWindowTitle(QStringLiteral("Consulta Pedido de Venda"));
    auto *v = new QVBoxLayout(this);
    v->addWidget(CriarBarraCadastro(this, {{"tbSelecionar", "&Selecionar", "Seleciona os pedidos"}, {"ToolButton3", "Salvar Como", "Copia o pedido"},
                                           {"bbImprimirSintetico", " &Imprimir Sintético", nullptr}, BotaoSair}));
    tbSelecionar = BotaoBarra(this, QStringLiteral("tbSelecionar"));
    ToolButton3 = BotaoBarra(this, QStringLiteral("ToolButton3"));
    bbImprimirSintetico = BotaoBarra(this, QStringLiteral("bbImprimirSintetico"));
    QToolButton *sair = BotaoBarra(this, QStringLiteral("tbSair"));
    auto *titulo = new QLabel(QStringLiteral("CONSULTA PEDIDO DE VENDA [v26.08.18.01]"), this);
    titulo->setObjectName(QStringLiteral("PanelTitulo"));
    v->addWidget(titulo);

    auto *g = new QGridLayout;
    const QDate hoje = QDate::fromString(ValorTexto(SelecionarValor(QStringLiteral("select current_date::text"))), Qt::ISODate);
    Dti = new QDateEdit(hoje, this);
    Dtf = new QDateEdit(hoje, this);
    Dti->setObjectName(QStringLiteral("Dti"));
    Dtf->setObjectName(QStringLiteral("Dtf"));
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    CheckQData->setObjectName(QStringLiteral("CheckQData"));
    Editpvcod = editNumerico(this, "Editpvcod");
    Editcli = editNumerico(this, "Editcli");
    EditProCod = editNumerico(this, "EditProCod");
    EditApelido = new QLineEdit(this);
    EditApelido->setObjectName(QStringLiteral("EditApelido"));
    cbCortes = new QComboBox(this);
    cbCortes->setObjectName(QStringLiteral("cbCortes"));
    cbCortes->addItems({QStringLiteral("Todos"), QStringLiteral("Com Cortes"), QStringLiteral("Sem Cortes")});
    cbCanalAtendimento = new QComboBox(this);
    cbCanalAtendimento->setObjectName(QStringLiteral("cbCanalAtendimento"));
    cbCanalAtendimento->addItems({QStringLiteral("Todos"), QStringLiteral("Telemarketing"), QStringLiteral("Balcão"), QStringLiteral("Força de Vendas (Palm)")});
    g->addWidget(new QLabel(QStringLiteral("Dt. Lançamento"), this), 0, 0);
    g->addWidget(Dti, 0, 1);
    g->addWidget(Dtf, 0, 2);
    g->addWidget(CheckQData, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Cod. Pedido"), this), 1, 0);
    g->addWidget(Editpvcod, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Cliente"), this), 1, 2);
    g->addWidget(Editcli, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Apelido"), this), 2, 0);
    g->addWidget(EditApelido, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Produto"), this), 2, 2);
    g->addWidget(EditProCod, 2, 3);
    g->addWidget(new QLabel(QStringLiteral("Cortes"), this), 3, 0);
    g->addWidget(cbCortes, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Canal Atendimento"), this), 3, 2);
    g->addWidget(cbCanalAtendimento, 3, 3);
    auto *status = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        auto *c = new QCheckBox(QString::fromUtf8(kTitulosStatusConsultaPV[i]), this);
        c->setObjectName(QStringLiteral("chkPV") + QString::fromLatin1(kStatusConsultaPV[i]));
        ChecksStatus << c;
        status->addWidget(c);
    }
    v->addLayout(g);
    v->addLayout(status);
    DBGrid2 = new QTableWidget(0, 8, this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("Codigo"), QStringLiteral("Cliente"), QStringLiteral("Nome"), QStringLiteral("Apelido"),
                                        QStringLiteral("Status"), QStringLiteral("Valor Pedido"), QStringLiteral("Valor Atendido"), QStringLiteral("Empresa")});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    v->addWidget(DBGrid2, 1);
    LabelTotais = new QLabel(this);
    LabelTotais->setObjectName(QStringLiteral("LabelTotais"));
    v->addWidget(LabelTotais);
    connect(tbSelecionar, &QToolButton::clicked, this, [this] { tbSelecionarClick(); });
    connect(ToolButton3, &QToolButton::clicked, this, [this] { ToolButton3Click(); });
    connect(bbImprimirSintetico, &QToolButton::clicked, this, [this] { bbImprimirSinteticoClick(); });
    connect(sair, &QToolButton::clicked, this, [this] { close(); });
    resize(1200, 660);
}

FiltroConsultaPedido TFormConsultaPV::Filtro() const
{
    FiltroConsultaPedido f;
    f.empresa = EmpresaAtual;
    f.qualquerData = CheckQData->isChecked();
    f.de = Dti->date();
    f.ate = Dtf->date();
    f.pedido = Editpvcod->text().toInt();
    f.cliente = Editcli->text().toInt();
    f.apelido = EditApelido->text();
    f.produto = EditProCod->text().toInt();
    for (int i = 0; i < ChecksStatus.size(); ++i)
        if (ChecksStatus[i]->isChecked()) f.status << QString::fromLatin1(kStatusConsultaPV[i]);
    f.cortes = cbCortes->currentIndex();
    f.canal = cbCanalAtendimento->currentIndex();
    return f;
}

void TFormConsultaPV::tbSelecionarClick()
{
    const FiltroConsultaPedido f = Filtro();
    try {
        const TFiltroSQL sql = SQLConsultaPedido(f);
        auto q = AbrirConsulta(sql.sql, QVariant(sql.valores));
        DBGrid2->setRowCount(0);
        for (q->primeiro(); !q->eof(); q->proximo()) {
            const int l = DBGrid2->rowCount();
            DBGrid2->insertRow(l);
            const QStringList textos{QString::number(q->inteiro(QStringLiteral("pvcod"))), QString::number(q->inteiro(QStringLiteral("pvcliparcod"))),
                                     q->texto(QStringLiteral("cli_pardes")), q->texto(QStringLiteral("pvnomecliente")), q->texto(QStringLiteral("pvsta")),
                                     FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvltotal"))),
                                     FormatarNumero(QStringLiteral("#,##0.00"), q->decimal(QStringLiteral("pvvltotalate"))),
                                     QString::number(q->inteiro(QStringLiteral("pvempparcod")))};
            for (int c = 0; c < textos.size(); ++c) DBGrid2->setItem(l, c, new QTableWidgetItem(textos[c]));
        }
        if (DBGrid2->rowCount() > 0) DBGrid2->selectRow(0);
        LabelTotais->setText(TextoTotaisConsultaPedido(CalcularTotaisConsultaPedido(f)));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}

bool TFormConsultaPV::ToolButton3Click()
{
    const int linha = DBGrid2->currentRow();
    if (linha < 0 || !DBGrid2->item(linha, 0)) return false;
    const int pedido = DBGrid2->item(linha, 0)->text().toInt();
    const int empresa = DBGrid2->item(linha, 7)->text().toInt();
    if (MostrarMensagem(QStringLiteral("Deseja reaproveitar o pedido: ") + QString::number(pedido) + QStringLiteral("\r\ndo cliente: ")
                            + DBGrid2->item(linha, 1)->text() + QStringLiteral(" -  ") + DBGrid2->item(linha, 2)->text() + QStringLiteral("?"),
                        tmConfirmacao)
        != mrYes)
        return false;
    try {
        const TPedido p(pedido, empresa);
        if (!p.PodeSalvarComo()) {
            MostrarMensagem(QStringLiteral("Esse pedido não pode ser reaproveitado"), tmAdvertencia);
            return false;
        }
        const QString mensagem = p.SalvarComo(ParceiroUsuarioLogado);
        if (!mensagem.isEmpty()) MostrarMensagem(mensagem, tmInformacao);
        return mensagem.contains(QStringLiteral(" - Novo pedido: "));
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
}

void TFormConsultaPV::bbImprimirSinteticoClick()
{
    const FiltroConsultaPedido f = Filtro();
    TRelatorioVisualizador r(QStringLiteral("zb_consulta_pedido_sintetico"));
    r.AdicionarParametro(QStringLiteral("P_DTQD"), f.qualquerData ? QStringLiteral("S") : QStringLiteral("N"));
    r.AdicionarParametroData(QStringLiteral("P_DTDE"), false, QDateTime(f.de, QTime(0, 0)));
    r.AdicionarParametroData(QStringLiteral("P_DTATE"), false, QDateTime(f.ate, QTime(0, 0)));
    r.AdicionarParametroInteiro(QStringLiteral("P_EMP"), EmpresaAtual);
    r.AdicionarParametro(QStringLiteral("P_PVCOD"), Editpvcod->text());
    r.AdicionarParametro(QStringLiteral("P_CLI"), Editcli->text());
    r.AdicionarParametro(QStringLiteral("P_PRO"), EditProCod->text());
    static const char *const canais[] = {"0", "TL", "BL", "FV"};
    r.AdicionarParametro(QStringLiteral("P_CANAL"), QString::fromLatin1(canais[qBound(0, f.canal, 3)]));
    r.AdicionarParametro(QStringLiteral("P_PVSTA"), f.status.isEmpty() ? QStringLiteral("'0'") : QStringLiteral("'") + f.status.join(QStringLiteral("','")) + QStringLiteral("'"));
    r.AdicionarParametroInteiro(QStringLiteral("P_CORTE"), f.cortes);
    try {
        r.Visualizar(0);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
    }
}
