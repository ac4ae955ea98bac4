/*
 * Reads the freight bill's column map as typed values and compares an access key with the typed
 * number, series and carrier. The typed reads ask vazio first, so a missing, null, blank or
 * invalid value comes back as the empty value of its type and never reaches a conversion. The
 * column list pairs each stored name with the kind of value it holds. The key check uses nothing
 * but its arguments and answers with a text, so the caller decides how to refuse.
 */
#include "purchasing/orders/frete/ConhecimentoFrete.h"

#include "framework/db/ConsultasSQL.h"

#include <QRegularExpression>

const QList<TColunaFrete> &ColunasConhecimentoFrete()
{
    using T = TTipoColunaFrete;
    // Built on the first call and shared by reference afterwards. The names are string literals,
    // so the nome pointers stay valid for the whole run.
    static const QList<TColunaFrete> colunas{
        {"cfrete_conhecimento", T::Inteiro}, {"cfrete_serie", T::Texto}, {"cfrete_subserie", T::Texto},
        {"cfrete_modelo", T::Texto}, {"cfrete_chave", T::Texto}, {"cfrete_formulario", T::Texto},
        {"cfrete_demi", T::Data}, {"cfrete_dlan", T::Data}, {"cfrete_opnfcod", T::Inteiro}, {"cfrete_obs", T::Texto},
        {"cfrete_fornecedor_cod", T::Inteiro}, {"cfrete_remetente_cod", T::Inteiro}, {"cfrete_destinatario_cod", T::Inteiro},
        {"cfrete_consignatario_des", T::Texto}, {"cfrete_consignatario_end", T::Texto}, {"cfrete_consignatario_cid", T::Texto},
        {"cfrete_consignatario_uf", T::Texto}, {"cfrete_consignatario_cep", T::Texto}, {"cfrete_consignatario_inscr", T::Texto},
        {"cfrete_consignatario_cnpjcpf", T::Texto}, {"cfrete_redespacho", T::Texto}, {"cfrete_redespacho_end", T::Texto},
        {"cfrete_redespacho_cid", T::Texto}, {"cfrete_redespacho_cep", T::Texto}, {"cfrete_redespacho_uf", T::Texto},
        {"cfrete_frete", T::Texto}, {"cfrete_veimarca", T::Texto}, {"cfrete_veiplaca", T::Texto}, {"cfrete_veilocal", T::Texto},
        {"cfrete_veiuf", T::Texto}, {"cfrete_peso", T::Valor}, {"cfrete_pesoaferido", T::Valor}, {"cfrete_cubagem", T::Texto},
        {"cfrete_valornotas", T::Valor}, {"cfrete_volumes", T::Valor}, {"cfrete_especie", T::Texto},
        {"cfrete_idetiqueta", T::Texto}, {"cfrete_previagem", T::Texto}, {"cfrete_usuario", T::Texto},
        {"cfrete_frota", T::Texto}, {"cfrete_rota", T::Texto}, {"cfrete_dt_agendamento", T::Data},
        {"cfrete_comp_peso", T::Valor}, {"cfrete_comp_tas", T::Valor}, {"cfrete_comp_gris", T::Valor},
        {"cfrete_comp_fvalor", T::Valor}, {"cfrete_comp_cat", T::Valor}, {"cfrete_comp_desp", T::Valor},
        {"cfrete_comp_itr", T::Valor}, {"cfrete_comp_pedagio", T::Valor}, {"cfrete_comp_suframa", T::Valor},
        {"cfrete_comp_subtotal", T::Valor}, {"cfrete_comp_totalserv", T::Valor}, {"cfrete_cfop", T::Texto},
        {"cfrete_cst", T::Texto}, {"cfrete_comp_bcicms", T::Valor}, {"cfrete_comp_aliqicms", T::Valor},
        {"cfrete_comp_vicms", T::Valor}, {"cfrete_comp_isento", T::Valor}, {"cfrete_comp_outros", T::Valor},
        {"cfrete_cstpiscofinscod", T::Texto}, {"cfrete_vl_bc_pis", T::Valor}, {"cfrete_aliq_pis", T::Valor},
        {"cfrete_vl_pis", T::Valor}, {"cfrete_vl_bc_cofins", T::Valor}, {"cfrete_aliq_cofins", T::Valor},
        {"cfrete_vl_cofins", T::Valor},
    };
    return colunas;
}

// Zero counts as filled: a column holding 0 gives false, while a text of blanks gives true.
// Callers that must tell a typed 0 from an empty input have to ask here, because inteiro and valor
// give zero for both.
bool TConhecimentoFrete::vazio(const QString &coluna) const
{
    // A column absent from the map yields an invalid QVariant, which the next test treats like a
    // null.
    const QVariant v = campos.value(coluna);
    if (!v.isValid() || v.isNull()) return true;
    if (v.userType() == QMetaType::QString) return v.toString().trimmed().isEmpty();
    if (v.userType() == QMetaType::QDate) return !v.toDate().isValid();
    return false;
}

// Trimmed here, so comparisons such as the one in eletronico do not depend on blanks around the
// stored text.
QString TConhecimentoFrete::texto(const QString &coluna) const { return vazio(coluna) ? QString() : ValorTexto(campos.value(coluna)).trimmed(); }
int TConhecimentoFrete::inteiro(const QString &coluna) const { return vazio(coluna) ? 0 : ValorInteiro(campos.value(coluna)); }
Decimal TConhecimentoFrete::valor(const QString &coluna) const { return vazio(coluna) ? Decimal() : ValorDecimal(campos.value(coluna)); }
QDate TConhecimentoFrete::data(const QString &coluna) const { return vazio(coluna) ? QDate() : campos.value(coluna).toDate(); }

// The checks run in the order shape, number, series, carrier, and the first disagreement is
// returned. The shape must come first: the later steps cut the key at fixed positions and convert
// the pieces to numbers.
QString ConferirChaveConhecimento(const QString &chave, int numero, const QString &serie, const QString &cnpjFornecedor)
{
    // 22 + 12 + 10 = 44 characters; the middle 12 are the series (3) and the number (9). Letters
    // are accepted outside those digits, but only capitals, so a key in lower case is refused.
    static const QRegularExpression forma(QStringLiteral("^[0-9A-Z]{22}[0-9]{12}[0-9A-Z]{10}$"));
    const QString k = chave.trimmed();
    if (!forma.match(k).hasMatch())
        return QStringLiteral("A chave do CT-e deve ter 44 caracteres, com o número e a série do conhecimento em algarismos.\r\n"
                              "Chave informada :") +
               k + QStringLiteral(" (") + QString::number(k.size()) + QStringLiteral(" caracteres)");
    // Positions count from 0 here. Nine digits always fit an int, and leading zeros vanish:
    // "000012345" gives 12345.
    const int numeroChave = k.mid(25, 9).toInt();
    if (numeroChave != numero)
        return QStringLiteral("Número de conhecimento na chave diferente do número de conhecimento informado.\r\n"
                              "Número da conhecimento na chave  :") +
               QString::number(numeroChave) + QStringLiteral("\r\nNúmero da conhecimento informado :") + QString::number(numero);
    // Going through a number drops the zeros on the left, so "001" in the key becomes "1" and is
    // compared as text with the typed series, of which only the outer blanks are removed.
    const QString serieChave = QString::number(k.mid(22, 3).toInt());
    if (serieChave != serie.trimmed())
        return QStringLiteral("Série do conhecimento na chave diferente da série informada.\r\nSérie na chave  :") + serieChave +
               QStringLiteral("\r\nSérie informada :") + serie.trimmed();
    const QString cnpjChave = k.mid(6, 14);
    // the stored CNPJ may carry its punctuation
    QString cnpj = cnpjFornecedor.toUpper();
    // Upper case comes before this removal because the pattern keeps only digits and capitals.
    // "12.345.678/0001-90" becomes "12345678000190".
    cnpj.remove(QRegularExpression(QStringLiteral("[^0-9A-Z]")));
    // The piece of the key has 14 characters, so an empty or shorter registration of the carrier
    // always ends in this refusal.
    if (cnpjChave != cnpj)
        return QStringLiteral("CNPJ do fornecedor do conhecimento na chave diferente do fornecedor informado.\r\nfornecedor na chave  :") +
               cnpjChave + QStringLiteral("\r\nfornecedor informada :") + cnpjFornecedor;
    return {};
}
