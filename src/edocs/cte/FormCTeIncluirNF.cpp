#include "edocs/cte/FormCTeIncluirNF.h"

#include "framework/core/Excecao.h"
#include "framework/db/ConsultasSQL.h"
#include "framework/forms/Mensagem.h"
#include "framework/grid/GridCustomizado.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/session/Sessao.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

TFormCTeIncluirNF::TFormCTeIncluirNF(const QString &statusOperacao, const QList<int> &jaSelecionadas, int destinatario, int cte, QWidget *pai)
    : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Incluir Notas no Conhecimento de Frete"));
    setModal(true);
    resize(1000, 560);
    m_filtro.statusOperacao = statusOperacao;
    m_filtro.jaSelecionadas = jaSelecionadas;
    m_filtro.cte = cte;
    m_filtro.destinatario = destinatario;
    m_filtro.empresa = EmpresaAtual;
    auto *layout = new QVBoxLayout(this);
    auto *cliente = new QGroupBox(QStringLiteral("Cliente"));
    auto *lc = new QHBoxLayout(cliente);
    EditCliCod = new QLineEdit;
    EditCliDes = new QLineEdit;
    EditCliFan = new QLineEdit;
    for (QLineEdit *e : {EditCliCod, EditCliDes, EditCliFan}) {
        e->setReadOnly(true);
        lc->addWidget(e, e == EditCliCod ? 0 : 1);
    }
    layout->addWidget(cliente);

    auto *filtros = new QGridLayout;
    EditNFIni = new QLineEdit;
    EditNFFim = new QLineEdit;
    for (QLineEdit *e : {EditNFIni, EditNFFim}) e->setValidator(new QIntValidator(0, 999999999, e));
    filtros->addWidget(new QLabel(QStringLiteral("N.Fiscal Ini.")), 0, 0);
    filtros->addWidget(EditNFIni, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("N.Fiscal Fim")), 0, 2);
    filtros->addWidget(EditNFFim, 0, 3);
    auto *data = new QGroupBox(QStringLiteral("Data"));
    auto *ld = new QHBoxLayout(data);
    DataIni = new QDateEdit(QDate::currentDate());
    DataFim = new QDateEdit(QDate::currentDate());
    for (QDateEdit *d : {DataIni, DataFim}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        ld->addWidget(d);
    }
    cbQualquerData = new QCheckBox(QStringLiteral("Qualquer Data"));
    cbTipoData = new QComboBox;
    cbTipoData->addItems({QStringLiteral("Dt.Emissão"), QStringLiteral("Dt.Lançamento"), QStringLiteral("Dt.Saída")});
    ld->addWidget(cbQualquerData);
    ld->addWidget(cbTipoData);
    filtros->addWidget(data, 1, 0, 1, 4);
    auto *carga = new QGroupBox(QStringLiteral("Carregamento"));
    auto *lcar = new QHBoxLayout(carga);
    EditCarCod = new QLineEdit;
    EditCarCod->setValidator(new QIntValidator(0, 999999999, EditCarCod));
    bbCar = new QToolButton;
    bbCar->setText(QStringLiteral("..."));
    lcar->addWidget(EditCarCod);
    lcar->addWidget(bbCar);
    filtros->addWidget(carga, 0, 4, 2, 1);
    bbSelecionar = new QPushButton(QStringLiteral("&Selecionar"));
    filtros->addWidget(bbSelecionar, 0, 5, 2, 1);
    layout->addLayout(filtros);
    // the loading's list only (loadings of invoices, with the driver)
    VincularLookupCodigo(EditCarCod, bbCar, QStringLiteral("select carcod from car where carcod = :0"),
                         QStringLiteral("select nfcarcod as Carregamento, pardes as Motorista from nf join car on nfcarcod = carcod "
                                        "left join par on carparcod = parcod where cast(carcod as varchar(254)) like :0 "
                                        "group by nfcarcod,pardes order by nfcarcod desc "),
                         {});

    DBGridNFIncluir = new QTableWidget(0, 9);
    DBGridNFIncluir->setObjectName(QStringLiteral("DBGridNFIncluir"));
    DBGridNFIncluir->setHorizontalHeaderLabels({QStringLiteral("X"), QStringLiteral("Número"), QStringLiteral("Série"), QStringLiteral("Parceiro"),
                                                QStringLiteral("Nome"), QStringLiteral("Emissão"), QStringLiteral("Valor"), QStringLiteral("Protocolo"),
                                                QStringLiteral("Chave")});
    DBGridNFIncluir->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridNFIncluir->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridNFIncluir->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(DBGridNFIncluir, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    bbIncluirItem = new QPushButton(QStringLiteral("&Incluir"));
    bbCancelar = new QPushButton(QStringLiteral("&Cancelar"));
    botoes->addWidget(bbIncluirItem);
    botoes->addWidget(bbCancelar);
    layout->addLayout(botoes);

    connect(bbSelecionar, &QPushButton::clicked, this, &TFormCTeIncluirNF::bbSelecionarClick);
    // a click on the tick's cell, Space or a double click ticks a row, the title all of them
    // (or none when all are ticked)
    TGridCustomizado::DaGrade(DBGridNFIncluir)->DefinirColunaMarcacao(0, [this](int linha) { Marcar(linha); }, [this] {
        bool todas = DBGridNFIncluir->rowCount() > 0;
        for (int i = 0; i < DBGridNFIncluir->rowCount() && todas; ++i) todas = marcada(i);
        for (int i = 0; i < DBGridNFIncluir->rowCount(); ++i)
            if (QTableWidgetItem *item = DBGridNFIncluir->item(i, 0)) item->setCheckState(todas ? Qt::Unchecked : Qt::Checked);
    });
    connect(bbIncluirItem, &QPushButton::clicked, this, [this] {
        Confirmado = true;
        accept();
    });
    connect(bbCancelar, &QPushButton::clicked, this, [this] {
        Confirmado = false;
        reject();
    });

    const QVariant cli = SelecionarValor(QStringLiteral("Select parcod,pardes,parfan From par where parcod = :0"), destinatario);
    const QVariantList c = cli.toList();
    EditCliCod->setText(QString::number(destinatario));
    EditCliDes->setText(c.value(1).toString());
    EditCliFan->setText(c.value(2).toString());
    bbSelecionarClick();
    Confirmado = false;
}

void TFormCTeIncluirNF::bbSelecionarClick()
{
    m_filtro.qualquerData = cbQualquerData->isChecked();
    m_filtro.campoData = cbTipoData->currentIndex();
    m_filtro.inicio = DataIni->date();
    m_filtro.fim = DataFim->date();
    m_filtro.numeroInicial = EditNFIni->text().toInt();
    m_filtro.numeroFinal = EditNFFim->text().toInt();
    m_filtro.carregamento = EditCarCod->text().toInt();
    try {
        m_notas = SelecionarNotasCTe(m_filtro);
    } catch (const Excecao &e) {
        MostrarMensagem(e.mensagem(), tmAdvertencia);
        return;
    }
    DBGridNFIncluir->setRowCount(0);
    DBGridNFIncluir->setRowCount(int(m_notas.size()));
    for (int i = 0; i < m_notas.size(); ++i) {
        const TNotaCTe &n = m_notas[i].nota;
        const QStringList valores = {QString(), QString::number(n.nfnum), n.nfserie, QString::number(n.nfparcod), n.pardes,
                                     n.nfdtemi.toString(QStringLiteral("dd/MM/yyyy")), n.nfvl.paraTextoBR(2), n.nprot, n.chave};
        for (int c = 0; c < valores.size(); ++c) {
            auto *item = new QTableWidgetItem(valores[c]);
            item->setForeground(m_notas[i].jaSelecionada ? QColor(Qt::darkGreen) : QColor(Qt::black));
            // the tick is a check box the user flips; the other cells are read only
            if (c == 0) {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Unchecked);
            }
            DBGridNFIncluir->setItem(i, c, item);
        }
    }
    DBGridNFIncluir->setFocus();
}

void TFormCTeIncluirNF::Marcar(int linha)
{
    QTableWidgetItem *item = DBGridNFIncluir->item(linha, 0);
    if (item) item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

bool TFormCTeIncluirNF::marcada(int linha) const
{
    const QTableWidgetItem *item = DBGridNFIncluir->item(linha, 0);
    return item && item->checkState() == Qt::Checked;
}

QList<TNotaCTe> TFormCTeIncluirNF::Selecionadas() const
{
    QList<TNotaCTe> r;
    for (int i = 0; i < m_notas.size(); ++i)
        if (marcada(i)) r << m_notas[i].nota;
    return r;
}

void TFormCTeIncluirNF::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape) {
        if (MostrarMensagem(QStringLiteral("Deseja realmente desistir da operação?"), tmConfirmacao) == mrYes) {
            Confirmado = false;
            reject();
        }
        return;
    }
    QDialog::keyPressEvent(evento);
}
