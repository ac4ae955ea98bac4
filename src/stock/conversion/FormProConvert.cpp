#include "stock/conversion/FormProConvert.h"

#include "framework/forms/FormAguarde.h"

#include "framework/core/Excecao.h"
#include "framework/forms/Ajuda.h"
#include "framework/forms/Mensagem.h"
#include "framework/search/PesquisarCodigo.h"
#include "framework/session/Sessao.h"
#include "framework/text/TextoParaValor.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kColunaQtdeConv = 6;

QToolButton *BotaoConv(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    return b;
}

QString TextoConv(const Decimal &d) { return d.paraTexto().replace(u'.', u','); }

} // namespace

TFormProConvert::TFormProConvert(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormProConvert"));
    setWindowTitle(QStringLiteral("Conversão de Estoque"));
    auto *v = new QVBoxLayout(corpo());
    auto *titulo = new QLabel(kTituloConversao, this);
    titulo->setObjectName(QStringLiteral("Panel5"));
    v->addWidget(titulo);
    auto *barra = new QHBoxLayout;
    tbNovo = BotaoConv(this, "tbNovo", QStringLiteral("&Novo"));
    tbGravar = BotaoConv(this, "tbGravar", QStringLiteral("&Gravar"));
    tbAjuda = BotaoConv(this, "tbAjuda", QStringLiteral("A&juda"));
    tbSair = BotaoConv(this, "tbSair", QStringLiteral("&Sair"));
    for (QToolButton *b : {tbNovo, tbGravar, tbAjuda, tbSair}) barra->addWidget(b);
    barra->addStretch();
    v->addLayout(barra);
    Paginas = new QTabWidget(this);
    Paginas->tabBar()->hide();
    v->addWidget(Paginas);
    auto *pagina = new QWidget(this);
    auto *vp = new QVBoxLayout(pagina);
    auto *grupo = new QGroupBox(QStringLiteral("Produto Final"), this);
    auto *f = new QFormLayout(grupo);
    auto edit = [&](QLineEdit *&e, const char *nome, const QString &rotulo) {
        e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setReadOnly(true);
        f->addRow(rotulo, e);
    };
    edit(EditPro, "EditPro", QStringLiteral("Código"));
    edit(EditProRef, "EditProRef", QStringLiteral("Referência"));
    edit(EditProDes, "EditProDes", QStringLiteral("Descrição"));
    edit(EditEmbDes, "EditEmbDes", QStringLiteral("Embalagem"));
    edit(EditEstQtde, "EditEstQtde", QStringLiteral("Estoque Atual"));
    edit(EditEstCusto, "EditEstCusto", QStringLiteral("Custo Atual"));
    vp->addWidget(grupo);
    auto *origens = new QGroupBox(QStringLiteral("Origens"), this);
    auto *vo = new QVBoxLayout(origens);
    DBGridProConvert = new QTableWidget(0, 8, this);
    DBGridProConvert->setObjectName(QStringLiteral("DBGridProConvert"));
    DBGridProConvert->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Descrição"),
                                                  QStringLiteral("Embalagem"), QStringLiteral("Estoque"), QStringLiteral("Mult. Conversão"),
                                                  QStringLiteral("Qtde"), QStringLiteral("Qtde Calculada")});
    DBGridProConvert->verticalHeader()->hide();
    vo->addWidget(DBGridProConvert);
    vp->addWidget(origens);
    Paginas->addTab(pagina, QString());
    Log = new QTextEdit(this);
    Log->setObjectName(QStringLiteral("Log"));
    Log->setReadOnly(true);
    Paginas->addTab(Log, QString());
    connect(tbNovo, &QToolButton::clicked, this, [this] { bbProClick(); });
    connect(tbGravar, &QToolButton::clicked, this, [this] { tbGravarClick(); });
    connect(tbSair, &QToolButton::clicked, this, [this] { close(); });
    connect(DBGridProConvert, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!item || item->column() != kColunaQtdeConv || item->row() >= m_origens.size()) return;
        TOrigemConversao &o = m_origens[item->row()];
        o.qtde = TextoParaValor(item->text());
        if (auto *calc = DBGridProConvert->item(item->row(), 7)) calc->setText(TextoConv(o.calculado()));
    });
    protegerAcao(tbNovo, TDireito::Incluir);
    protegerAcao(tbGravar, TDireito::Incluir);
    declararSemGravacao(tbAjuda);
    ajustarEstado(false);
}

void TFormProConvert::ajustarEstado(bool editando)
{
    m_editando = editando;
    tbNovo->setEnabled(!editando);
    tbSair->setEnabled(!editando);
    tbGravar->setEnabled(editando);
    DBGridProConvert->setEditTriggers(editando ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    DBGridProConvert->setSelectionBehavior(editando ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
}

void TFormProConvert::mostrarOrigens()
{
    const QSignalBlocker bloqueio(DBGridProConvert);
    DBGridProConvert->setRowCount(static_cast<int>(m_origens.size()));
    for (int r = 0; r < m_origens.size(); ++r) {
        const TOrigemConversao &o = m_origens[r];
        const QStringList t{QString::number(o.produto), o.referencia, o.descricao, o.embalagemDes, TextoConv(o.estoque), QString::number(o.mult),
                            TextoConv(o.qtde), TextoConv(o.calculado())};
        for (int c = 0; c < t.size(); ++c) {
            auto *item = new QTableWidgetItem(t[c]);
            if (c != kColunaQtdeConv) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            else item->setBackground(m_editando ? QColor(Qt::white) : QColor(236, 233, 216));
            DBGridProConvert->setItem(r, c, item);
        }
    }
}

void TFormProConvert::bbProClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    auto *codigo = new QLineEdit(this);
    codigo->hide();
    if (PesquisarCodigoSemFonte({codigo}, {}, SQLProdutoFinalConversao(EmpresaAtual), false)) AbrirProdutoFinal(codigo->text().toInt());
    codigo->deleteLater();
}

bool TFormProConvert::AbrirProdutoFinal(int produto)
{
    m_final = LerProdutoFinalConversao(EmpresaAtual, produto);
    if (!m_final.encontrado) return false;
    EditPro->setText(QString::number(m_final.produto));
    EditProRef->setText(m_final.referencia);
    EditProDes->setText(m_final.descricao);
    EditEmbDes->setText(m_final.embalagem);
    EditEstQtde->setText(TextoConv(m_final.estoque));
    EditEstCusto->setText(m_final.custoCompra.paraTextoBR(2));
    m_origens = LerOrigensConversao(EmpresaAtual, produto);
    ajustarEstado(true);
    mostrarOrigens();
    Paginas->setCurrentIndex(0);
    return true;
}

void TFormProConvert::tbGravarClick()
{
    if (!exigirDireito(TDireito::Incluir)) return;
    if (!m_editando) return;
    if (QWidget *foco = QApplication::focusWidget(); foco && foco != DBGridProConvert && DBGridProConvert->isAncestorOf(foco))
        DBGridProConvert->setFocus();   // the quantity being typed is stored first
    if (MostrarMensagem(QStringLiteral("Tem certeza que deseja realizar a conversão de estoque dos produtos listados para o produto :") +
                            QString::number(m_final.produto) + u' ' + m_final.descricao + u' ' + m_final.embalagem + u'?',
                        tmConfirmacao) != mrYes)
        return;
    TConversaoFeita f;
    try {
        TAguardeProcessando aguarde;   // "Processando Dados", closed before any message
        f = ConverterEstoque(EmpresaAtual, m_final, m_origens, this);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    ajustarEstado(false);
    const QStringList linhas = f.resumo.split(u'\n');
    Log->clear();
    Log->setTextColor(QColor(Qt::darkGreen));
    Log->append(linhas.value(0));
    Log->append(QString());
    Log->setTextColor(QColor(Qt::red));
    for (int i = 2; i < linhas.size(); ++i) Log->append(linhas[i]);
    Paginas->setCurrentIndex(1);
    MostrarMensagem(QStringLiteral("Conversão executada com sucesso."), tmInformacao);
}

void TFormProConvert::FormKeyDown(QObject *sender, int &tecla, Qt::KeyboardModifiers shift)
{
    if (tecla == Qt::Key_Escape && m_editando) {
        tecla = 0;
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            for (TOrigemConversao &o : m_origens) o.qtde = Decimal(0);
            ajustarEstado(false);
            mostrarOrigens();
        }
        return;
    }
    TFormBase::FormKeyDown(sender, tecla, shift);
}
