#include "registers/parties/customers/PainelReferenciasCli.h"

#include "framework/input/CompCtrl.h"
#include "framework/grid/ModeloDataSet.h"
#include "registers/parties/customers/DMCli.h"

#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

TPainelReferenciasCli::TPainelReferenciasCli(TDMCli *dm, QWidget *pai) : TGrupoFilhoCliente(QStringLiteral("Comerciais / Pessoais"), dm, false, pai)
{
    setObjectName(QStringLiteral("GroupReferencias"));
    TFilhosCliente &f = filhos();
    EditCliRCod = criarEdit("EditCliRCod", 9);
    RadioComercial = new QRadioButton(QStringLiteral("Comercial"), this);
    RadioComercial->setObjectName(QStringLiteral("RadioComercial"));
    RadioPessoal = new QRadioButton(QStringLiteral("Pessoal"), this);
    RadioPessoal->setObjectName(QStringLiteral("RadioPessoal"));
    RadioComercial->setChecked(true);
    adicionarEntrada(RadioComercial);
    adicionarEntrada(RadioPessoal);
    EditCliRContato = criarEdit("EditCliRContato", 40);
    EditCliRFone = criarEdit("EditCliRFone", 15);
    EditCliRCel = criarEdit("EditCliRCel", 15);
    EditCliREmail = criarEdit("EditCliREmail", 50);
    EditCliRLocal = criarEdit("EditCliRLocal", 254);
    EditCliRDesde = criarEdit("EditCliRDesde", 10);
    EditCliRMaiorCompra = criarEdit("EditCliRMaiorCompra", 20);
    EditCliRUltCompra = criarEdit("EditCliRUltCompra", 10);
    EditCliRFormaPag = criarEdit("EditCliRFormaPag", 254);
    EditCliRLimite = criarEdit("EditCliRLimite", 20);
    EditCliRMediaAtraso = criarEdit("EditCliRMediaAtraso", 20);
    EditCliRObs = criarEdit("EditCliRObs", 254);
    m_form->addRow(QStringLiteral("Número"), linha({EditCliRCod, RadioComercial, RadioPessoal}));
    m_form->addRow(QStringLiteral("Contato"), EditCliRContato);
    m_form->addRow(QStringLiteral("Fone / Celular"), linha({EditCliRFone, EditCliRCel}));
    m_form->addRow(QStringLiteral("e-mail"), EditCliREmail);
    m_form->addRow(QStringLiteral("Local"), EditCliRLocal);
    m_form->addRow(QStringLiteral("Cliente Desde / Última Compra"), linha({EditCliRDesde, EditCliRUltCompra}));
    m_form->addRow(QStringLiteral("Maior Compra / Limite de Crédito"), linha({EditCliRMaiorCompra, EditCliRLimite}));
    m_form->addRow(QStringLiteral("Média de Atraso"), EditCliRMediaAtraso);
    m_form->addRow(QStringLiteral("Forma de Pagamento"), EditCliRFormaPag);
    m_form->addRow(QStringLiteral("Observação"), EditCliRObs);
    for (QLineEdit *e : {EditCliRDesde, EditCliRUltCompra}) e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    TCompCtrl::Create(EditCliRCod)->SomenteNumeros();
    for (QLineEdit *e : {EditCliRMaiorCompra, EditCliRLimite, EditCliRMediaAtraso}) TCompCtrl::Create(e)->SomenteValorDecimal();
    abrirEmailAoClicar(EditCliREmail);
    abrirEmailAoClicar(EditCliRObs);
    definirChave(EditCliRCod);
    definirUltimo(EditCliRObs);
    ligar("clircod", EditCliRCod);
    ligar("clir_cli_desde", EditCliRDesde);
    ligar("clir_ult_compra", EditCliRUltCompra);
    definirGrade(&f.DsCliR, {QStringLiteral("clircod"), QStringLiteral("clirtipo"), QStringLiteral("clircontato"), QStringLiteral("clirfone"), QStringLiteral("clircel"), QStringLiteral("cliremail"), QStringLiteral("clirlocal"), QStringLiteral("clir_cli_desde"), QStringLiteral("clir_maior_compra|Maior Compra"), QStringLiteral("clir_ult_compra|Última Compra"), QStringLiteral("clir_forma_pag|Forma Pag."), QStringLiteral("clir_limite_credito|Limite Crédito"), QStringLiteral("clir_media_atraso|Média Atraso"), QStringLiteral("clir_obs|Observação")});
    // moving in the grid shows the reference, except while one is being added
    connect(Grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_gravando && filhos().QueryCliR.ativo() && !filhos().QueryCliR.vazio() && !filhos().QueryCliR.editando()) {
            carregar();
            EditCliRCod->setText(chaveDaLinha());
        }
    });
}

bool TPainelReferenciasCli::localizar(const QString &chave) { return filhos().LocalizarReferencia(chave); }

QString TPainelReferenciasCli::chaveDaLinha() const { return filhos().QueryCliR.campo(QStringLiteral("clircod")).texto(); }

void TPainelReferenciasCli::carregar()
{
    const TDataSet &r = filhos().QueryCliR;
    auto texto = [&r](const char *c) { return r.campo(QString::fromLatin1(c)).texto(); };
    auto data = [&r](const char *c) { return r.campo(QString::fromLatin1(c)).data().toString(QStringLiteral("dd/MM/yyyy")); };
    auto valor = [&r](const char *c) { return r.campo(QString::fromLatin1(c)).textoExibicao(); };
    (texto("clirtipo") == QLatin1String("C") ? RadioComercial : RadioPessoal)->setChecked(true);
    EditCliRContato->setText(texto("clircontato"));
    EditCliRFone->setText(texto("clirfone"));
    EditCliRCel->setText(texto("clircel"));
    EditCliREmail->setText(texto("cliremail"));
    EditCliRLocal->setText(texto("clirlocal"));
    EditCliRDesde->setText(data("clir_cli_desde"));
    EditCliRMaiorCompra->setText(valor("clir_maior_compra"));
    EditCliRUltCompra->setText(data("clir_ult_compra"));
    EditCliRFormaPag->setText(texto("clir_forma_pag"));
    EditCliRLimite->setText(valor("clir_limite_credito"));
    EditCliRMediaAtraso->setText(valor("clir_media_atraso"));
    EditCliRObs->setText(texto("clir_obs"));
}

void TPainelReferenciasCli::excluir()
{
    m_gravando = true;
    try {
        filhos().ExcluirReferencia();
    } catch (...) {
        m_gravando = false;
        throw;
    }
    m_gravando = false;
}

void TPainelReferenciasCli::gravar()
{
    TDataSet &r = filhos().QueryCliR;
    const QVariantMap valores{
        {QStringLiteral("clirtipo"), RadioPessoal->isChecked() ? QStringLiteral("P") : QStringLiteral("C")},
        {QStringLiteral("clircontato"), EditCliRContato->text().trimmed()},
        {QStringLiteral("clirfone"), EditCliRFone->text().trimmed()},
        {QStringLiteral("clircel"), EditCliRCel->text().trimmed()},
        {QStringLiteral("cliremail"), EditCliREmail->text().trimmed()},
        {QStringLiteral("clirlocal"), EditCliRLocal->text().trimmed()},
        {QStringLiteral("clir_cli_desde"), lerData(EditCliRDesde, r.campo(QStringLiteral("clir_cli_desde")))},
        {QStringLiteral("clir_maior_compra"), lerValor(EditCliRMaiorCompra)},
        {QStringLiteral("clir_ult_compra"), lerData(EditCliRUltCompra, r.campo(QStringLiteral("clir_ult_compra")))},
        {QStringLiteral("clir_forma_pag"), EditCliRFormaPag->text().trimmed()},
        {QStringLiteral("clir_limite_credito"), lerValor(EditCliRLimite)},
        {QStringLiteral("clir_media_atraso"), lerValor(EditCliRMediaAtraso)},
        {QStringLiteral("clir_obs"), EditCliRObs->text().trimmed()},
    };
    m_gravando = true;
    try {
        filhos().GravarReferencia(EditCliRCod->text(), valores);
    } catch (...) {
        m_gravando = false;
        throw;
    }
    m_gravando = false;
}
