/*
 * Builds a window that lists the current company's ECF serial numbers with a tick column and
 * imports each ticked one up to a chosen month. The list lives in the QECF model, where a tick is
 * the text "X" and its absence a blank; the double click, the column title and the space bar
 * change that text, and tbNovoClick reads it back. The year is held twice, in EditAno and in the
 * UpDownAno arrows, kept in step by two connections; the import reads EditAno. The constructor
 * wires the controls first and then sets the starting month and loads the list.
 */
#include "books/ecf-import/FormImportaECF.h"

#include "finance/titles/model/ConexaoServico.h"
#include "books/ecf-import/ImportacaoDadosSintegraECF.h"
#include "framework/db/AcessoServidor.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/devices/ImpressoraFiscal.h"
#include "framework/forms/FormAguarde.h"
#include "framework/forms/Mensagem.h"
#include "framework/session/Sessao.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton *BotaoImportaECF(const char *nome, const QString &texto, QWidget *pai, QHBoxLayout *barra)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barra->addWidget(b);
    return b;
}

// Whatever is not "X" counts as unticked: " " gives "X", and "X" gives " ".
QString Alternado(const QString &chk) { return chk == QLatin1String("X") ? QStringLiteral(" ") : QStringLiteral("X"); }

} // namespace

TFormImportaECF::TFormImportaECF(QWidget *pai) : TFormBase(pai)
{
    setObjectName(QStringLiteral("FormImportaECF"));
    setWindowTitle(QStringLiteral("Importar dados ECF"));
    setAttribute(Qt::WA_DeleteOnClose);
    definirKeyPreview(true);
    auto *layout = new QVBoxLayout(corpo());
    auto *barra = new QHBoxLayout;
    tbNovo = BotaoImportaECF("tbNovo", QStringLiteral("&Importar"), corpo(), barra);
    tbAjuda = BotaoImportaECF("tbAjuda", QStringLiteral("A&juda"), corpo(), barra);
    tbSair = BotaoImportaECF("tbSair", QStringLiteral("&Sair"), corpo(), barra);
    barra->addStretch();
    layout->addLayout(barra);

    auto *linha = new QHBoxLayout;
    ComboMes = new QComboBox(corpo());
    ComboMes->setObjectName(QStringLiteral("ComboMes"));
    ComboMes->addItems({QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"), QStringLiteral("Abril"),
                        QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"), QStringLiteral("Agosto"),
                        QStringLiteral("Setembro"), QStringLiteral("Outubro"), QStringLiteral("Novembro"), QStringLiteral("Dezembro")});
    EditAno = new QLineEdit(corpo());
    EditAno->setObjectName(QStringLiteral("EditAno"));
    EditAno->setMaxLength(4);
    UpDownAno = new QSpinBox(corpo());
    UpDownAno->setObjectName(QStringLiteral("UpDownAno"));
    UpDownAno->setRange(1900, 9999);
    // Leaves room for little more than the arrows; the year is typed and read in EditAno.
    UpDownAno->setFixedWidth(22);
    linha->addWidget(new QLabel(QStringLiteral("Mês"), corpo()));
    linha->addWidget(ComboMes);
    linha->addWidget(new QLabel(QStringLiteral("Ano"), corpo()));
    linha->addWidget(EditAno);
    linha->addWidget(UpDownAno);
    linha->addStretch();
    layout->addLayout(linha);

    QECF = new QStandardItemModel(0, 2, this);
    QECF->setHorizontalHeaderLabels({QStringLiteral(" "), QStringLiteral("Número de série")});
    DBGrid1 = new QTableView(corpo());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(QECF);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(ColunaChk, 24);
    // The focused grid receives the key presses, so eventFilter has to take the space bar before
    // the view handles it.
    DBGrid1->installEventFilter(this);
    layout->addWidget(DBGrid1, 1);

    // setText does not raise textEdited, so writing the year here does not come back through the
    // connection below.
    connect(UpDownAno, &QSpinBox::valueChanged, this, [this](int ano) {
        if (EditAno->text() != QString::number(ano)) EditAno->setText(QString::number(ano));
    });
    connect(EditAno, &QLineEdit::textEdited, this, [this](const QString &texto) {
        bool ok = false;
        const int ano = texto.toInt(&ok);
        // While a year is being typed the arrows keep their last value: "202" is below 1900 and is
        // ignored, "2024" is taken.
        if (ok && ano >= UpDownAno->minimum() && ano <= UpDownAno->maximum()) {
            // The change came from the text, so valueChanged is held back from answering it.
            const QSignalBlocker b(UpDownAno);
            UpDownAno->setValue(ano);
        }
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { AlternarLinha(i.row()); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        if (coluna == ColunaChk) AlternarTitulo();
        else BuscarSerie();
    });
    // importing writes the printers' records
    protegerAcao(tbNovo, TDireito::Incluir);
    declararSemGravacao(tbAjuda);
    connect(tbNovo, &QToolButton::clicked, this, [this] { tbNovoClick(); });
    connect(tbAjuda, &QToolButton::clicked, this, [this] {
        // The button replays F1 through the base key handler, so help has no separate path here.
        int tecla = Qt::Key_F1;
        TFormBase::FormKeyDown(this, tecla, Qt::NoModifier);
    });
    connect(tbSair, &QToolButton::clicked, this, &QWidget::close);

    // the month before the server's current month
    const QDate hoje = DataHoraServidor().date();
    // Counting from the first of the month crosses the year by itself: 2024-01-15 gives
    // 2023-12-01, so both month and year are taken from this date.
    const QDate anterior = QDate(hoje.year(), hoje.month(), 1).addMonths(-1);
    ComboMes->setCurrentIndex(anterior.month() - 1);
    UpDownAno->setValue(anterior.year());
    // Set directly as well, because the spin box raises valueChanged only when its value really
    // changes.
    EditAno->setText(QString::number(anterior.year()));
    AbrirQECF();
    resize(480, 360);
}

void TFormImportaECF::AbrirQECF()
{
    // Removing the rows, where clear() would drop the header labels too, keeps the titles that
    // AlternarTitulo and BuscarSerie read.
    QECF->removeRows(0, QECF->rowCount());
    auto q = AbrirConsulta(QStringLiteral("select ecfserie from ecf where ecfempparcod = :0 order by ecfserie"), EmpresaAtual);
    for (q->primeiro(); !q->eof(); q->proximo()) {
        auto *serie = new QStandardItem(ValorTexto(q->valor(0)).trimmed());
        serie->setEditable(false);
        QECF->appendRow({new QStandardItem(QStringLiteral(" ")), serie});
    }
}

void TFormImportaECF::AlternarLinha(int linha)
{
    // The space bar passes row -1 when the grid has no current cell, as with an empty list.
    if (linha < 0 || linha >= QECF->rowCount()) return;
    QStandardItem *chk = QECF->item(linha, ColunaChk);
    chk->setText(Alternado(chk->text()));
}

void TFormImportaECF::AlternarTitulo()
{
    // The title's own mark decides, not the rows: with the title blank and rows "X", " ", "X", the
    // first click ticks all three and the next one clears them.
    const QString valor = Alternado(QECF->headerData(ColunaChk, Qt::Horizontal).toString());
    QECF->setHeaderData(ColunaChk, Qt::Horizontal, valor);
    TAguardeProcessando aguarde;
    for (int r = 0; r < QECF->rowCount(); ++r) QECF->item(r, ColunaChk)->setText(valor);
}

void TFormImportaECF::BuscarSerie()
{
    bool ok = false;
    const QString titulo = QECF->headerData(ColunaSerie, Qt::Horizontal).toString();
    const QString texto = QInputDialog::getText(this, QStringLiteral("Busca de Parcelas"), QStringLiteral("Informe (o/a) ") + titulo + u'.',
                                                QLineEdit::Normal, QString(), &ok);
    if (!ok) return;
    // The first row in grid order whose serial begins with the text wins, in either case; an empty
    // text matches the first row.
    for (int r = 0; r < QECF->rowCount(); ++r)
        if (QECF->item(r, ColunaSerie)->text().startsWith(texto, Qt::CaseInsensitive)) {
            DBGrid1->setCurrentIndex(QECF->index(r, ColunaSerie));
            return;
        }
    MostrarMensagem(QStringLiteral("ECF não encontrado."), tmInformacao);
}

void TFormImportaECF::tbNovoClick()
{
    // This method is public, so the right is checked here too and not left to the protected
    // button.
    if (!exigirDireito(TDireito::Incluir)) return;
    bool ok = false;
    const int ano = EditAno->text().trimmed().toInt(&ok);
    // EditAno may hold a text the arrows never took, such as "202" or nothing, so the range is
    // checked again.
    if (!ok || ano < 1900 || ano > 9999) {
        MostrarMensagem(QStringLiteral("Informe um ano válido."), tmAdvertencia);
        return;
    }
    const QDate data(ano, ComboMes->currentIndex() + 1, 1);
    // One printer serves the whole run, so a ticked row whose serial is not the attached printer's
    // can at best report that its month is already imported.
    IImpressoraFiscal &impressora = m_impressora ? *m_impressora : ImpressoraFiscalAtual();
    const TConexaoServico conexao;
    QStringList resultados;
    for (int r = 0; r < QECF->rowCount(); ++r) {
        if (QECF->item(r, ColunaChk)->text() != QLatin1String("X")) continue;
        const QString resultado = ImportarDadosSintegraECF(QECF->item(r, ColunaSerie)->text(), data, impressora, conexao, EmpresaAtual);
        // Drops the "T;" or "F;" mark: "T;ECF = 123 - Importado Corretamente" is shown as "ECF =
        // 123 - Importado Corretamente".
        resultados << resultado.mid(2);
    }
    if (!resultados.isEmpty()) MostrarMensagem(resultados.join(QStringLiteral("\r\n")), tmAdvertencia);
}

bool TFormImportaECF::eventFilter(QObject *objeto, QEvent *evento)
{
    // the space bar on the grid ticks the row
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        // The key is consumed after the toggle, so the view does not act on it as well.
        AlternarLinha(DBGrid1->currentIndex().row());
        return true;
    }
    return TFormBase::eventFilter(objeto, evento);
}
