#include "sales/orders/FormPVBusca.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"
#include "sales/orders/GradeConsultaPedido.h"
#include "shell/ModeloPrivAcaoUsuario.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// the search column chosen last, kept while the program runs
QString &ColunaBuscaLembrada()
{
    static QString coluna = QStringLiteral("pvcod");
    return coluna;
}

const struct {
    const char *alias;
    const char *titulo;
} kColunasDialogoBusca[] = {{"pvcod", "Número"}, {"cliente", "Cliente"}, {"fantasia", "Fantasia"}, {"rca", "Vendedor"},
                            {"localidade", "Localidade"}, {"cidade", "Cidade"}};

} // namespace

TFormPVBusca::TFormPVBusca(QWidget *pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("FormPVBusca"));
    setWindowTitle(QStringLiteral("Busca - [v23.09.26.01]"));
    resize(1100, 600);
    auto *l = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    l->addLayout(g);
    const QDate hoje = QDate::currentDate();
    DTPVenc1 = new QDateEdit(hoje.addDays(-7), this);
    DTPVenc2 = new QDateEdit(hoje, this);
    for (QDateEdit *d : {DTPVenc1, DTPVenc2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    CheckQData = new QCheckBox(QStringLiteral("Qualquer Data"), this);
    g->addWidget(new QLabel(QStringLiteral("Período"), this), 0, 0);
    g->addWidget(DTPVenc1, 0, 1);
    g->addWidget(DTPVenc2, 0, 2);
    g->addWidget(CheckQData, 0, 3);
    auto caixa = [this](const char *texto, bool marcado) {
        auto *c = new QCheckBox(QString::fromUtf8(texto), this);
        c->setChecked(marcado);
        connect(c, &QCheckBox::clicked, this, [this] { Selecionar(); });
        return c;
    };
    cbAP = caixa("Orçamento", true);
    cbAB = caixa("Bloqueado", true);
    cbAA = caixa("Aprovado", true);
    cbMP = caixa("Separando", true);
    cbMT = caixa("Montado", true);
    cbFT = caixa("Faturado", false);
    cbBloq = caixa("Somente Bloqueado Auto.", false);
    chkObservacao = caixa("Somente Com Observação", false);
    int c = 0;
    for (QCheckBox *x : {cbAP, cbAB, cbAA, cbMP, cbMT, cbFT, cbBloq, chkObservacao}) g->addWidget(x, 1, c++);
    auto codigo = [this](const char *nome) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(90);
        connect(e, &QLineEdit::editingFinished, this, [this] { Selecionar(); });
        return e;
    };
    EditDev = codigo("EditDev");
    EditRca = codigo("EditRca");
    EditCarCod = codigo("EditCarCod");
    EditEmpCod = codigo("EditEmpCod");
    EditNota = codigo("EditNota");
    EditLoccod = codigo("EditLoccod");
    const struct {
        const char *rotulo;
        QLineEdit *e;
    } codigos[] = {{"Cliente", EditDev}, {"Vendedor", EditRca}, {"Carregamento (Motorista)", EditCarCod},
                   {"Empresa", EditEmpCod}, {"Nota", EditNota}, {"Localidade", EditLoccod}};
    c = 0;
    for (const auto &x : codigos) {
        g->addWidget(new QLabel(QString::fromUtf8(x.rotulo), this), 2, c);
        g->addWidget(x.e, 3, c++);
    }
    if (!ModeloPrivAcaoUsuario::VisualizarVendaDeTerceiros()) {
        EditRca->setText(QString::number(ParceiroUsuarioLogado));
        EditRca->setReadOnly(true);
    }
    cbCanalVenda = new QComboBox(this);
    cbCanalVenda->addItems({QStringLiteral("Todos"), QStringLiteral("Pedido de Venda"), QStringLiteral("Força de Vendas")});
    connect(cbCanalVenda, &QComboBox::activated, this, [this] { Selecionar(); });
    g->addWidget(new QLabel(QStringLiteral("Canal de Venda:"), this), 2, c);
    g->addWidget(cbCanalVenda, 3, c++);
    CBG = caixa("G", true);
    CBGC = caixa("GC", true);
    CBC = caixa("C", true);
    auto *ops = new QHBoxLayout;
    ops->addWidget(new QLabel(QStringLiteral("Operação:"), this));
    for (QCheckBox *x : {CBG, CBGC, CBC}) ops->addWidget(x);
    g->addLayout(ops, 3, c++);
    auto *busca = new QHBoxLayout;
    ComboColuna = new QComboBox(this);
    for (const auto &col : kColunasDialogoBusca) ComboColuna->addItem(QString::fromUtf8(col.titulo), QString::fromLatin1(col.alias));
    ComboColuna->setCurrentIndex(std::max(0, ComboColuna->findData(ColunaBuscaLembrada())));
    EditBusca = new QLineEdit(this);
    EditBusca->setObjectName(QStringLiteral("EditBusca"));
    auto *bbSelecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    busca->addWidget(new QLabel(QStringLiteral("Busca por"), this));
    busca->addWidget(ComboColuna);
    busca->addWidget(EditBusca, 1);
    busca->addWidget(bbSelecionar);
    l->addLayout(busca);
    DBGridB = CriarGradeConsulta(this, QStringLiteral("DBGridB"));
    l->addWidget(DBGridB, 1);
    connect(bbSelecionar, &QPushButton::clicked, this, [this] { Selecionar(); });
    connect(EditBusca, &QLineEdit::textEdited, this, [this] { Selecionar(); });
    connect(EditBusca, &QLineEdit::returnPressed, this, [this] {
        if (EscolherLinha()) accept();
    });
    connect(ComboColuna, &QComboBox::activated, this, [this] {
        ColunaBuscaLembrada() = ComboColuna->currentData().toString();
        Selecionar();
    });
    connect(DBGridB, &QTableWidget::cellDoubleClicked, this, [this] {
        if (EscolherLinha()) accept();
    });
}

FiltroBuscaPedido TFormPVBusca::Filtro() const
{
    FiltroBuscaPedido f;
    f.inicio = DTPVenc1->date();
    f.fim = DTPVenc2->date();
    f.qualquerData = CheckQData->isChecked();
    f.orcamento = cbAP->isChecked();
    f.bloqueado = cbAB->isChecked();
    f.aprovado = cbAA->isChecked();
    f.separando = cbMP->isChecked();
    f.montado = cbMT->isChecked();
    f.faturado = cbFT->isChecked();
    f.somenteBloqueadoAuto = cbBloq->isChecked();
    f.somenteComObservacao = chkObservacao->isChecked();
    f.cliente = EditDev->text().toInt();
    f.rca = EditRca->text().toInt();
    f.carregamento = EditCarCod->text().toInt();
    f.empresa = EditEmpCod->text().toInt();
    f.nota = EditNota->text().toInt();
    f.localidade = EditLoccod->text().toInt();
    f.canal = cbCanalVenda->currentIndex();
    f.operacaoG = CBG->isChecked();
    f.operacaoGC = CBGC->isChecked();
    f.operacaoC = CBC->isChecked();
    return f;
}

int TFormPVBusca::Selecionar()
{
    try {
        const TFiltroSQL c = ConsultaBuscaPedido(Filtro(), ComboColuna->currentData().toString(), EditBusca->text());
        return CarregarGradeConsulta(DBGridB, c.sql, c.valores,
                                     {QStringLiteral("Número"), QStringLiteral("Filial"), QStringLiteral("Dt.Lan"), QStringLiteral("Cód.Cli"),
                                      QStringLiteral("Cliente"), QStringLiteral("Total"), QStringLiteral("Vl.Atendido"), QStringLiteral("Cob"),
                                      QStringLiteral("Pl.Pg"), QStringLiteral("Oper"), QStringLiteral("Fantasia"), QStringLiteral("Vendedor"),
                                      QStringLiteral("Localidade"), QStringLiteral("Cidade"), QStringLiteral("UF")});
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return 0;
    }
}

bool TFormPVBusca::EscolherLinha()
{
    const int linha = DBGridB->currentRow();
    if (linha < 0 || !DBGridB->item(linha, 0)) return false;
    m_pedido = DBGridB->item(linha, 0)->text().remove(QLatin1Char('.')).toInt();
    m_empresa = DBGridB->item(linha, 1) ? DBGridB->item(linha, 1)->text().remove(QLatin1Char('.')).toInt() : 0;
    return m_pedido > 0;
}
