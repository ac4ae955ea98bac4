/*
 * Collects the parties whose state registration fails the check and lays them out as a table of
 * fixed-width text. ler fills m_invalidas and escreverCorpo prints from it, so the reading has to
 * come first. The header and the rows are built separately, yet must agree column by column.
 */
#include "books/confrontation/ListagemInscricoesInvalidas.h"

#include "framework/db/Consulta.h"
#include "framework/documents/CPFCNPJ.h"
#include "framework/documents/InscricaoEstadual.h"

namespace {

// The rule of the header's first line and of the listing's end.
QString regraInscricoes()
{
    return u' ' + Hifens(129);
}

} // namespace

QString TListagemInscricoesInvalidas::linhaFimPagina() const
{
    return regraInscricoes();
}

// Each call rebuilds the list from the database. The union drops identical rows within a kind,
// while the constant tipo keeps a party's customer and supplier rows apart.
void TListagemInscricoesInvalidas::ler()
{
    m_invalidas.clear();
    // the party's data in the sort keys after kind and state, so equal runs come in one order
    TConsulta q(QStringLiteral(
        "(Select parcnpjcpf,pardes,parierg, munufsigla, 'Empresa' as tipo from par join emp on parcod=empparcod join mun on "
        "parmuncod = muncod) union (Select parcnpjcpf,pardes,parierg, munufsigla, 'Cliente' as tipo from par join cli on parcod = "
        "cliparcod join mun on climuncodent = muncod) union (Select parcnpjcpf,pardes,parierg, munufsigla, 'Fornecedor' as tipo "
        "from par join forn on parcod=forparcod join mun on parmuncod = muncod) Order by tipo,munufsigla,pardes,parcnpjcpf,parierg"));
    q.abrir();
    for (; !q.eof(); q.proximo()) {
        TInscricaoInvalida i{q.texto(QStringLiteral("parcnpjcpf")).trimmed(), q.texto(QStringLiteral("pardes")).trimmed(),
                             q.texto(QStringLiteral("parierg")).trimmed(), q.texto(QStringLiteral("munufsigla")).trimmed(),
                             q.texto(QStringLiteral("tipo"))};
        // An exempt party has no number to check. The comparison is exact, made after trimming.
        if (i.inscricao == QLatin1String("ISENTO")) continue;
        if (InscricaoEstadualInvalida(i.inscricao, i.uf)) m_invalidas.append(i);
    }
}

// Widths here mirror the header: each left-aligned cell is a blank plus its text, so 1 + 19
// matches the 20 of "CNPJ/CPF", 1 + 59 the 60 of the name and 1 + 24 the 25 of the registration.
// The five cells (20 + 60 + 25 + 10 + 10 = 125) and four inner bars give the 129 of the rules.
QString LinhaInscricaoInvalida(const TInscricaoInvalida &i)
{
    return QStringLiteral("| ") + Esq(FormatarCPFCNPJ(i.cnpjCpf), 19) + QStringLiteral("| ") + Esq(i.nome, 59) +
           QStringLiteral("| ") + Esq(i.inscricao, 24) + u'|' + Cen(i.uf, 10) + u'|' + Cen(i.tipo, 10) + u'|';
}

void TListagemInscricoesInvalidas::escreverCabecalho(TPaginacaoListagem &p)
{
    p.linha(regraInscricoes());
    // Title and page cell share the same width: 119 + 10 = 129 between the outer bars.
    p.linha(u'|' + Cen(QStringLiteral("I N S C R I C O E S   E S T A D U A I S   I N V A L I D A S"), 119) +
            Cen(QStringLiteral("Pagina:") + QString::number(p.pagina()), 10) + u'|');
    p.linha(u'|' + Hifens(129) + u'|');
    p.linha(u'|' + Cen(QStringLiteral("CNPJ/CPF"), 20) + u'|' + Cen(QStringLiteral("RAZAO SOCIAL/NOME"), 60) + u'|' +
            Cen(QStringLiteral("INSCRICAO ATUAL"), 25) + u'|' + Cen(QStringLiteral("FEDERACAO"), 10) + u'|' +
            Cen(QStringLiteral("Parceiro"), 10) + u'|');
    p.linha(u'|' + Hifens(129) + u'|');
}

// With no invalid registration the body is just the closing rule.
void TListagemInscricoesInvalidas::escreverCorpo(TPaginacaoListagem &p)
{
    for (const TInscricaoInvalida &i : m_invalidas) p.linha(LinhaInscricaoInvalida(i));
    p.linha(regraInscricoes());
}
