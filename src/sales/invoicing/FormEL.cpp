#include "sales/invoicing/FormEL.h"

#include "framework/core/Excecao.h"
#include "framework/db/Consulta.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TFormEL::TFormEL(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormEL"));
    setWindowTitle(QStringLiteral("Sequencia de notas fiscais"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 480);
    auto *layout = new QVBoxLayout(corpo());
    auto *botoes = new QHBoxLayout;
    auto botao = [&](QPushButton *&b, const char *nome, const char *texto) {
        b = new QPushButton(QString::fromUtf8(texto), corpo());
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
    };
    botao(BotaoNovo, "tbNovo", "&Novo");
    botao(BotaoGravar, "tbGravar", "&Gravar");
    botao(BotaoBuscar, "tbBuscar", "&Buscar");
    botao(BotaoSair, "tbSair", "&Sair");
    botoes->addStretch(1);
    layout->addLayout(botoes);

    auto *campos = new QFormLayout;
    ComboLayout = new QComboBox(corpo());
    ComboLayout->setObjectName(QStringLiteral("ComboLayout"));
    ComboLayout->addItem(QString(), 0);
    auto q = AbrirConsulta(QStringLiteral("select laycod, laydes from lay where laycod > 0 order by laycod"));
    for (q->primeiro(); !q->eof(); q->proximo())
        ComboLayout->addItem(QStringLiteral("%1 - %2").arg(q->inteiro(QStringLiteral("laycod"))).arg(q->texto(QStringLiteral("laydes"))),
                             q->inteiro(QStringLiteral("laycod")));
    campos->addRow(QStringLiteral("Layout"), ComboLayout);
    auto edit = [&](QLineEdit *&e, const char *nome, const char *rotulo, int tamanho) {
        e = new QLineEdit(corpo());
        e->setObjectName(QLatin1String(nome));
        if (tamanho > 0) e->setMaxLength(tamanho);
        campos->addRow(QString::fromUtf8(rotulo), e);
    };
    edit(EditNumero, "DBEditNumero", "Numero", 9);
    edit(EditSerie, "DBEditSerie", "Serie", 4);
    edit(EditOpnf, "EditOpnf", "Cod OPNF", 3);
    edit(EditOpnfDes, "EditOpnfDes", "", 0);
    EditOpnfDes->setReadOnly(true);
    edit(EditVendeCpf, "EditVendeCpf", "Vende Para CPF", 2);
    layout->addLayout(campos);

    GridOperacoes = new QTableWidget(0, 3, corpo());
    GridOperacoes->setObjectName(QStringLiteral("GridOperacoes"));
    GridOperacoes->setHorizontalHeaderLabels({QStringLiteral("Operação"), QStringLiteral("Descrição"), QStringLiteral("Vende p/ CPF")});
    GridOperacoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridOperacoes->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(GridOperacoes, 1);

    connect(BotaoNovo, &QPushButton::clicked, this, &TFormEL::Novo);
    connect(BotaoGravar, &QPushButton::clicked, this, [this] { Gravar(); });
    connect(BotaoBuscar, &QPushButton::clicked, this, [this] { Carregar(ComboLayout->currentData().toInt()); });
    connect(BotaoSair, &QPushButton::clicked, this, &QWidget::close);
    connect(EditVendeCpf, &QLineEdit::returnPressed, this, &TFormEL::AdicionarOperacao);
    connect(ComboLayout, &QComboBox::activated, this, [this] { Carregar(ComboLayout->currentData().toInt()); });
    limpar();
}

void TFormEL::Novo()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    limpar();
}

void TFormEL::limpar()
{
    m_serie = TSerieNotas{};
    m_serie.empresa = EmpresaAtual;
    ComboLayout->setCurrentIndex(0);
    EditNumero->clear();
    EditSerie->clear();
    EditOpnf->clear();
    EditOpnfDes->clear();
    EditVendeCpf->clear();
    mostrarOperacoes();
}

void TFormEL::Carregar(int layout)
{
    m_serie = LerSerieNotas(EmpresaAtual, layout);
    EditNumero->setText(QString::number(m_serie.numero));
    EditSerie->setText(m_serie.serie);
    mostrarOperacoes();
}

void TFormEL::AdicionarOperacao()
{
    if (!exigirDireito(TDireito::Gravar)) return;
    try {
        AdicionarOperacaoSerie(m_serie, EditOpnf->text(), EditVendeCpf->text());
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        (EditOpnf->text().trimmed().isEmpty() || e.mensagem().contains(QStringLiteral("operação")) ? EditOpnf : EditVendeCpf)->setFocus();
        return;
    }
    EditOpnf->clear();
    EditOpnfDes->clear();
    EditVendeCpf->clear();
    EditOpnf->setFocus();
    mostrarOperacoes();
}

bool TFormEL::Gravar()
{
    if (!exigirDireito(TDireito::Gravar)) return false;
    m_serie.empresa = EmpresaAtual;
    m_serie.layout = ComboLayout->currentData().toInt();
    // renumbering a series that exists is an alteration; a layout's first series an insertion
    if (!exigirDireito(ExisteSerieNotas(m_serie.empresa, m_serie.layout) ? TDireito::Alterar : TDireito::Incluir)) return false;
    m_serie.numero = EditNumero->text().trimmed().toInt();
    m_serie.serie = EditSerie->text().trimmed().toUpper();
    try {
        GravarSerieNotas(m_serie);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return false;
    }
    return true;
}

void TFormEL::mostrarOperacoes()
{
    GridOperacoes->setRowCount(int(m_serie.operacoes.size()));
    for (int i = 0; i < m_serie.operacoes.size(); ++i) {
        const TOperacaoSerie &o = m_serie.operacoes[i];
        GridOperacoes->setItem(i, 0, new QTableWidgetItem(QString::number(o.operacao)));
        GridOperacoes->setItem(i, 1, new QTableWidgetItem(o.descricao));
        GridOperacoes->setItem(i, 2, new QTableWidgetItem(o.vendeCpf));
    }
}
