#include "registers/parties/geography/Municipios.h"

#include "framework/text/Acentos.h"
#include "framework/db/ConsultasSQL.h"

namespace {
QString chave(const QString &nome) { return RemoverAcentos(nome).toUpper().simplified(); }
}

int CodigoMunicipio(const QString &cidade, const QString &uf)
{
    const QString nome = cidade.trimmed();
    const QString estado = uf.trimmed().toUpper();
    if (nome.isEmpty() || estado.isEmpty()) return 0;
    auto c = AbrirConsulta(QStringLiteral("select muncod, mundes from mun where munufsigla = :0 order by muncod"), estado);
    int aproximado = 0;
    const QString procurado = chave(nome);
    for (c->primeiro(); !c->eof(); c->proximo()) {
        const QString des = c->texto(QStringLiteral("mundes"));
        if (des.trimmed() == nome) return c->inteiro(QStringLiteral("muncod"));
        if (!aproximado && chave(des) == procurado) aproximado = c->inteiro(QStringLiteral("muncod"));
    }
    return aproximado;
}

bool DescreverMunicipio(int muncod, QString &nome, QString &uf)
{
    nome.clear();
    uf.clear();
    if (muncod <= 0) return false;
    auto c = AbrirConsulta(QStringLiteral("select mundes, munufsigla from mun where muncod = :0"), muncod);
    if (c->vazia()) return false;
    nome = c->texto(QStringLiteral("mundes")).trimmed();
    uf = c->texto(QStringLiteral("munufsigla")).trimmed();
    return true;
}

int MunicipioPorIBGE(const QString &ibge, const QString &cidade, const QString &uf)
{
    bool ok = false;
    const int codigo = ibge.trimmed().toInt(&ok);
    if (ok && codigo > 0) {
        if (ExisteRegistro(QStringLiteral("select muncod from mun where muncod = :0"), codigo)) return codigo;
        const int porIBGE = ValorInteiro(SelecionarValor(QStringLiteral("select min(muncod) from mun where muncodibge = :0"), codigo));
        if (porIBGE > 0) return porIBGE;
    }
    return CodigoMunicipio(cidade, uf);
}
