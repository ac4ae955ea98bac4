#include "registers/parties/party/PreenchimentoEndereco.h"

#include "framework/text/TratamentoTexto.h"
#include "registers/parties/geography/Municipios.h"

bool AplicarConsultaCEP(const TResultadoCEP &resultado, TEnderecoDigitado &endereco, bool maiusculas)
{
    if (!resultado.ok || !endereco.rua.trimmed().isEmpty()) return false;
    const TConsultaCEP &e = resultado.endereco;
    endereco.rua = maiusculas ? e.Logradouro.toUpper() : e.Logradouro;
    endereco.bairro = maiusculas ? e.Bairro.toUpper() : e.Bairro;
    bool ok = false;
    const int codigo = e.IBGE.trimmed().toInt(&ok);
    endereco.muncod = ok && codigo > 0 ? codigo : 0;
    endereco.municipio.clear();
    endereco.uf.clear();
    if (endereco.muncod > 0 && !DescreverMunicipio(endereco.muncod, endereco.municipio, endereco.uf)) {
        endereco.municipio = e.Localidade;
        endereco.uf = e.UF;
    }
    return true;
}

bool AplicarBuscadorEndereco(const TBuscadorEndereco &b, TEnderecoDigitado &endereco)
{
    if (!b.Encontrado || !endereco.rua.trimmed().isEmpty()) return false;
    endereco.rua = b.Logradouro;
    endereco.bairro = b.Bairro;
    if (b.CodigoMunicipio > 0) {
        endereco.muncod = b.CodigoMunicipio;
        DescreverMunicipio(endereco.muncod, endereco.municipio, endereco.uf);
    }
    return true;
}

void AplicarDadosReceita(const TDadosReceita &d, TDadosParceiroReceita &p, bool inserindo)
{
    if (inserindo) p.parcnpjcpf = ApenasNumeros(d.cnpj);
    p.pardes = d.nome;
    p.parfan = d.fantasia;
    p.parrua = (d.logradouro + u' ' + d.numero + u' ' + d.complemento).simplified();
    // the registry may list several phones ("(11) 3333-4444 / (11) 5555-6666"): the first one
    const QString fone = ApenasNumeros(d.telefone.section(u'/', 0, 0));
    p.pardddfone = fone.left(2);
    p.parfone = fone.mid(2);
    p.paremail = d.email;
    p.parcep = ApenasNumeros(d.cep);
    p.parbai = d.bairro;
    p.municipio = d.municipio;
    p.uf = d.uf;
    p.parmuncod = CodigoMunicipio(d.municipio, d.uf);
    p.parpaiscod = 1058;
    p.par_dt_abertura_sefaz = QDate::fromString(d.abertura.trimmed(), QStringLiteral("dd/MM/yyyy"));
}
