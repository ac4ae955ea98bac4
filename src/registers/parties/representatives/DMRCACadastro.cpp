/*
 * Supplies the representative's own rules to the general party register: field labels, required
 * fields and pages, starting values, save checks and delete refusals. The base class owns the two
 * datasets and the overridden methods plug into its actions. Opening a representative records two
 * of his options, which the next new one takes as starting values. Refusals are gathered in one
 * method that can be asked without deleting, and the delete itself turns them into an exception.
 */
#include "registers/parties/representatives/DMRCACadastro.h"

#include "framework/db/ConsultasSQL.h"
#include "framework/core/Excecao.h"
#include "framework/crud/Validar.h"

namespace {

// Tells the base which table and key hold the role, how messages name it, and that the document
// may be a CPF or a CNPJ.
TPapelParceiro papelRCA()
{
    return {QStringLiteral("rca"), QStringLiteral("rcaparcod"), QStringLiteral("o Representante Comercial de Venda"),
            TRegraDocumento::CPFouCNPJ, false, false};
}

// A reason to refuse a delete: the query takes the representative's code as :0, and finding one
// row is enough to apply the message.
struct TRecusaRCA {
    const char *sql;
    const char *mensagem;
};

// The order here is the order in which the messages reach the user. A new link to a representative
// needs only another entry.
const TRecusaRCA kRecusasRCA[] = {
    {"select clircaparcod from cli where clircaparcod = :0 limit 1", "Exclusão Rejeitada. RCA está vinculado a clientes como RCA principal!"},
    {"select clircarcaparcod from clirca where clircarcaparcod = :0 limit 1",
     "Exclusão Rejeitada. RCA está vinculado a clientes como RCA alternativo!"},
};

} // namespace

// The base is built first with the role, so QPar and QPapel already exist when their fields are
// described below.
TDMRCACadastro::TDMRCACadastro(QObject *dono) : TDataModuleParceiro(dono, papelRCA())
{
    QPar.definirCampo(QStringLiteral("pardes")).definirRotulo(QStringLiteral("Descrição"));
    QPar.definirCampo(QStringLiteral("parfan")).definirRotulo(QStringLiteral("Apelido"));
    QPar.definirCampo(QStringLiteral("parcnpjcpf")).definirRotulo(QStringLiteral("C.P.F./C.N.P.J.")).definirObrigatorio(true).definirTag(pgRCA);
    QPar.definirCampo(QStringLiteral("parmuncod")).definirRotulo(QStringLiteral("Cidade")).definirTag(pgRCA);
    QPar.definirCampo(QStringLiteral("parcep")).definirRotulo(QStringLiteral("C.E.P")).definirTag(pgRCA);
    QPar.definirCampo(QStringLiteral("parrg")).definirRotulo(QStringLiteral("R.G.")).definirObrigatorio(true).definirTamanho(254).definirTag(pgRCA);
    QPar.definirCampo(QStringLiteral("pardcad")).definirRotulo(QStringLiteral("Data de Cadastro"));

    struct Campo {
        const char *nome, *rotulo;
        bool obrigatorio;
        int pagina;
    };
    // The page number becomes the field's tag, which is how a refused field leads to its page; it
    // must match the page where the window places the control.
    static const Campo campos[] = {
        {"rcapis", "PIS", false, pgRCA},
        {"rcafili", "Filiação", false, pgRCA},
        {"rcadnasc", "Dt.Nasc", false, pgRCA},
        {"rcabancod", "Banco", false, pgRCA},
        {"rcaag", "Agência", false, pgRCA},
        {"rcacc", "Conta Corrente", false, pgRCA},
        {"rcapix", "PIX", false, pgRCA},
        {"rcacodcont", "Cód.Contábil", false, pgRCA},
        {"rcacodhistcont", "Cód.Histórico Contábil", false, pgRCA},
        {"rcaseqcont", "Seq.Contábil", false, pgRCA},
        {"rcausadebcred", "Usa Débito/Crédito", false, pgDadosGerenciais},
        {"rcadclimite", "Limite Especial", false, pgDadosGerenciais},
        {"rca_d_debcred", "Dt.Definição", false, pgDadosGerenciais},
        {"rca_debcred_perc_bonus", "Bonus para PV/NF positivados (%)", false, pgDadosGerenciais},
        {"rcasupparcod", "Supervisor", true, pgDadosGerenciais},
        {"rcamargempedido", "Margem do Pedido (%)", false, pgDadosGerenciais},
        {"rcacrcod", "Categoria", true, pgDadosGerenciais},
        {"rcalpcod", "Livro", false, pgDadosGerenciais},
        {"rca_fv_empparcod", "Empresa", true, pgDadosGerenciais},
        {"rcaplat", "Plataforma Utilizada", false, pgDadosGerenciais},
        {"rca_tipo_comissao", "Tipo de Comissão", true, pgDadosGerenciais},
    };
    // Labels carry accents and are read as UTF-8, while field names are plain ASCII.
    for (const Campo &c : campos)
        QPapel.definirCampo(QString::fromLatin1(c.nome))
            .definirRotulo(QString::fromUtf8(c.rotulo))
            .definirObrigatorio(c.obrigatorio)
            .definirTag(c.pagina);
    for (const char *c : {"rcadclimite", "rca_debcred_perc_bonus", "rcamargempedido"})
        QPapel.definirCampo(QString::fromLatin1(c)).definirFormatoExibicao(QStringLiteral("#,##0.00"));
    // kept by other routines: read, and written back as read
    for (const char *c : {"rcalim", "rca_cva_id", "rca_cv_id", "rca_debcred"}) QPapel.definirCampo(QString::fromLatin1(c)).definirSomenteLeitura(true);
}

// Fills a new row only with starting values, which the user can still change. The two remembered
// options are "N" until some representative has been opened.
void TDMRCACadastro::NovoPapel(TDataSet &rca)
{
    rca.campo(QStringLiteral("rca_tipo_comissao")).definirValor(QStringLiteral("P"));
    rca.campo(QStringLiteral("rcaav")).definirValor(m_ultimoAV);
    rca.campo(QStringLiteral("rca_usa_roterizacao")).definirValor(m_ultimaRoterizacao);
    rca.campo(QStringLiteral("rcausadebcred")).definirValor(QStringLiteral("N"));
    rca.campo(QStringLiteral("rca_usa_bonif_troca_dc")).definirValor(QStringLiteral("N"));
}

void TDMRCACadastro::ValidarPapel(TDataSet &rca, bool)
{
    TCampo &margem = rca.campo(QStringLiteral("rcamargempedido"));
    // The margin is optional: an empty one skips the check, since only a filled value can be
    // compared with the limits.
    if (!margem.nulo()) Validar::ValorEntre(margem, MensagemMargemPedidoRCA, Decimal(0), Decimal(100));
}

// Runs all the queries instead of stopping at the first hit, so the user learns every obstacle at
// once. An empty list means no listed link was found.
QStringList TDMRCACadastro::RecusasExclusao(int parcod) const
{
    QStringList r;
    for (const TRecusaRCA &recusa : kRecusasRCA)
        if (ExisteRegistro(QString::fromUtf8(recusa.sql), parcod)) r << QString::fromUtf8(recusa.mensagem);
    return r;
}

void TDMRCACadastro::AntesExcluir(int parcod)
{
    const QStringList recusas = RecusasExclusao(parcod);
    // The exception is what stops the delete; several refusals become one message, one per line.
    if (!recusas.isEmpty()) throw Excecao(recusas.join(QStringLiteral("\r\n")));
}

// Refreshes the options that NovoPapel copies. The code argument is not needed because the values
// come from the row already loaded.
void TDMRCACadastro::AposAbrir(int)
{
    auto marcado = [this](const char *campo) {
        // A closed or empty dataset has no current row to read, so it resets the option to "N"
        // instead of keeping the earlier one. Below, only a trimmed "S" counts as set; null, blank
        // or other text becomes "N".
        if (!QPapel.ativo() || QPapel.vazio()) return QStringLiteral("N");
        return QPapel.campo(QString::fromLatin1(campo)).texto().trimmed() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
    };
    m_ultimoAV = marcado("rcaav");
    m_ultimaRoterizacao = marcado("rca_usa_roterizacao");
}
