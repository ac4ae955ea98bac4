#include "registers/parties/customers/PainelOutrosEnderecosCli.h"

#include "framework/input/CompCtrl.h"
#include "framework/search/EscolhaSimples.h"
#include "framework/grid/ModeloDataSet.h"
#include "framework/grid/PainelGrid.h"
#include "framework/text/TratamentoTexto.h"
#include "registers/parties/party/BuscadorEndereco.h"
#include "registers/parties/customers/DMCli.h"
#include "registers/parties/party/PreenchimentoEndereco.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
int numero(const QLineEdit *e)
{
    const QString d = ApenasNumeros(e->text());
    return d.isEmpty() ? 0 : d.left(9).toInt();
}
} // namespace

TPainelOutrosEnderecosCli::TPainelOutrosEnderecosCli(TDMCli *dm, QWidget *pai) : QWidget(pai), DM(dm)
{
    setObjectName(QStringLiteral("PainelOutrosEnderecos"));
    auto edit = [this](const char *nome, int maximo, bool entrada = true) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        if (maximo > 0) e->setMaxLength(maximo);
        if (entrada) m_entradas << e;
        return e;
    };
    auto botao = [this](const char *nome) {
        auto *b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setText(QStringLiteral("..."));
        b->setFocusPolicy(Qt::NoFocus);
        m_entradas << b;
        return b;
    };
    auto descricao = [&edit](const char *nome) {
        QLineEdit *e = edit(nome, 0, false);
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto linha = [](std::initializer_list<QWidget *> ws) {
        auto *l = new QHBoxLayout;
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget *w : ws) l->addWidget(w, qobject_cast<QLineEdit *>(w) ? 1 : 0);
        return l;
    };
    EditCliEndSeq = edit("EditCliEndSeq", 9);
    ComboCliEndTipo = new QComboBox(this);
    ComboCliEndTipo->setObjectName(QStringLiteral("ComboCliEndTipo"));
    ComboCliEndTipo->addItems({QStringLiteral("E - Entrega"), QStringLiteral("C - Cobrança")});
    m_entradas << ComboCliEndTipo;
    EditCliEndRua = edit("EditCliEndRua", 60);
    EditCliEndNro = edit("EditCliEndNro", 10);
    EditCliEndBai = edit("EditCliEndBai", 40);
    EditCliEndInstituicao = edit("EditCliEndInstituicao", 120);
    EditCliEndLocCod = edit("EditCliEndLocCod", 9);
    bbCliEndLoc = botao("bbCliEndLoc");
    EditCliEndLocDes = descricao("EditCliEndLocDes");
    EditCliEndMunCod = edit("EditCliEndMunCod", 9);
    bbCliEndMun = botao("bbCliEndMun");
    EditCliEndMunDes = descricao("EditCliEndMunDes");
    EditCliEndUF = descricao("EditCliEndUF");
    EditCliEndCEP = edit("EditCliEndCEP", 10);
    EditCliEndFone = edit("EditCliEndFone", 15);
    EditCliEndInvestidor = edit("EditCliEndInvestidor", 120);

    auto *l = new QVBoxLayout(this);
    auto *f = new QFormLayout;
    f->addRow(QStringLiteral("Sequência / Tipo"), linha({EditCliEndSeq, ComboCliEndTipo}));
    f->addRow(QStringLiteral("Rua / Número"), linha({EditCliEndRua, EditCliEndNro}));
    f->addRow(QStringLiteral("Bairro"), EditCliEndBai);
    f->addRow(QStringLiteral("Instituição"), EditCliEndInstituicao);
    f->addRow(QStringLiteral("Localidade"), linha({EditCliEndLocCod, bbCliEndLoc, EditCliEndLocDes}));
    f->addRow(QStringLiteral("Município"), linha({EditCliEndMunCod, bbCliEndMun, EditCliEndMunDes, EditCliEndUF}));
    f->addRow(QStringLiteral("CEP / Fone"), linha({EditCliEndCEP, EditCliEndFone}));
    f->addRow(QStringLiteral("Investidor"), EditCliEndInvestidor);
    l->addLayout(f);
    GridCliEnd = new QTableView(this);
    GridCliEnd->setObjectName(QStringLiteral("GridCliEnd"));
    l->addWidget(GridCliEnd, 1);

    TFilhosCliente &fi = DM->Filhos;
    QList<TColunaGrade> colunas;
    for (const char *c : {"cliendseq", "cliendtipo", "cliendrua", "cliendnro", "cliendbai", "mundes", "munufsigla", "cliendcep", "cliendfone", "locdes",
                          "cliendinstituicao", "cliendinvestidor"})
        colunas << TColunaGrade{QString::fromLatin1(c), QString(), 0, {}, true};
    VincularGrade(GridCliEnd, &fi.DsCliEnd, colunas);
    GridCliEnd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCliEnd->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCliEnd->verticalHeader()->hide();

    for (QLineEdit *e : {EditCliEndSeq, EditCliEndLocCod, EditCliEndMunCod, EditCliEndCEP}) TCompCtrl::Create(e)->SomenteNumeros();
    // the investor, whose Enter adds the row, keeps what is typed
    for (QLineEdit *e : {EditCliEndRua, EditCliEndBai, EditCliEndInstituicao}) TCompCtrl::Create(e)->MaiusculasSemAcento();
    VincularLookupCodigo(EditCliEndLocCod, bbCliEndLoc, QStringLiteral("select locdes as Descricao from loc where loccod = :0"),
                         QStringLiteral("select loccod, locdes as Descricao from loc where locdes like :0 order by locdes"), {EditCliEndLocDes});
    VincularLookupCodigo(EditCliEndMunCod, bbCliEndMun, QStringLiteral("select mundes,munufsigla from mun where muncod=:0"),
                         QStringLiteral("select muncod,mundes,munufsigla from mun where mundes like :0 order by mundes"),
                         {EditCliEndMunDes, EditCliEndUF});

    TDataSet &q = fi.QCliEnd;
    auto campo = [&q](const char *n) { return &q.definirCampo(QString::fromLatin1(n)); };
    Painel = new TPainelGRID(GridCliEnd);
    Painel->AdicionarCampo(campo("cliendseq"), EditCliEndSeq, pcChave);
    Painel->AdicionarCampo(campo("cliendtipo"), ComboCliEndTipo, pcComum);
    Painel->AdicionarCampo(campo("cliendrua"), EditCliEndRua, pcComum);
    Painel->AdicionarCampo(campo("cliendnro"), EditCliEndNro, pcComum);
    Painel->AdicionarCampo(campo("cliendbai"), EditCliEndBai, pcComum);
    Painel->AdicionarCampo(campo("cliendinstituicao"), EditCliEndInstituicao, pcComum);
    Painel->AdicionarCampo(campo("cliendloccod"), EditCliEndLocCod, pcComum);
    Painel->AdicionarCampo(campo("locdes"), EditCliEndLocDes, pcComum);
    Painel->AdicionarCampo(campo("cliendmuncod"), EditCliEndMunCod, pcComum);
    Painel->AdicionarCampo(campo("mundes"), EditCliEndMunDes, pcComum);
    Painel->AdicionarCampo(campo("munufsigla"), EditCliEndUF, pcComum);
    Painel->AdicionarCampo(campo("cliendcep"), EditCliEndCEP, pcComum);
    Painel->AdicionarCampo(campo("cliendfone"), EditCliEndFone, pcComum);
    Painel->AdicionarCampo(campo("cliendinvestidor"), EditCliEndInvestidor, pcUltimo);
    // the checks of the address before its typed values are copied into the row
    Painel->AntesGravar = [this] {
        ValidarEnderecoCliente(DM->Filhos.QCliEnd, numero(EditCliEndSeq), ComboCliEndTipo->currentText().left(1), EditCliEndRua->text().trimmed(),
                               EditCliEndBai->text().trimmed(), numero(EditCliEndMunCod), numero(EditCliEndLocCod));
    };
    connect(EditCliEndCEP, &QLineEdit::editingFinished, this, [this] { BuscarEnderecoCEP(); });
    connect(&DM->DsPar, &TFonteDados::estadoMudou, this, [this] { AtualizarEstado(); });
    AtualizarEstado();
}

void TPainelOutrosEnderecosCli::AtualizarEstado()
{
    const bool editando = DM->Editando();
    for (QWidget *w : std::as_const(m_entradas)) w->setEnabled(editando);
}

void TPainelOutrosEnderecosCli::BuscarEnderecoCEP()
{
    const int cep = numero(EditCliEndCEP);
    if (!DM->Editando() || cep <= 0 || !EditCliEndRua->text().trimmed().isEmpty()) return;
    BuscarEndereco(cep, this, [this](const TBuscadorEndereco &b) {
        TEnderecoDigitado e;
        e.rua = EditCliEndRua->text();
        const bool aplicada = DM->Editando() && AplicarBuscadorEndereco(b, e);
        if (aplicada) {
            EditCliEndRua->setText(e.rua.toUpper());
            EditCliEndBai->setText(e.bairro.toUpper());
            if (e.muncod > 0) {
                EditCliEndMunCod->setText(QString::number(e.muncod));
                EditCliEndMunDes->setText(e.municipio);
                EditCliEndUF->setText(e.uf);
            }
        }
        emit buscaCEPConcluida(aplicada);
    });
}
