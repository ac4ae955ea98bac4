#pragma once
// Products of the lookup tests:
//   100 ARROZ TIO JOAO, ref "REF-A": company 1 sells it in PCT 1KG (10, barcode ...100);
//       its CX 12 (30) is not sellable
//   200 FEIJAO CAMIL, ref "REF-B": company 1 sells it in PCT 1KG (10, barcode ...200) and
//       FD 10X1KG (20, barcode ...201, multiple 10); stock 100, 10 reserved
//   300 MILHO CAMIL: sold only by company 2
//   400 ARROZ CAMIL, ref "REF-C": company 1 has it, but not open for sale
//   101 ARROZ DO FORNECEDOR, ref "F-100": in supplier 50's list of company 1 (fpe)
//   supplier 60 has product 200 in its other list of company 1 (fae)
#include "framework/db/ConsultasSQL.h"
#include "support/BancoTeste.h"

inline void CriarProdutosEmbalagens()
{
    for (const char *sql :
         {"delete from uve", "delete from est", "delete from fpe", "delete from fae", "delete from pro", "delete from seg",
          "delete from marcas", "delete from sseg",
          "insert into seg (segcod, segdes) values (1, 'ARROZ'), (2, 'FEIJAO'), (3, 'MILHO')",
          "insert into marcas (marcascod, marcasdes) values (1, 'TIO JOAO'), (2, 'CAMIL')",
          "insert into sseg (ssegcod, ssegdes) values (10, 'PCT 1KG'), (20, 'FD 10X1KG'), (30, 'CX 12')",
          "insert into pro (procod, prodes, prosegcod, promarcascod, proref) values "
          "(100, 'ARROZ TIO JOAO', 1, 1, 'REF-A'), (200, 'FEIJAO CAMIL', 2, 2, 'REF-B'), (300, 'MILHO CAMIL', 3, 2, 'REF-M'), "
          "(400, 'ARROZ CAMIL', 1, 2, 'REF-C'), (101, 'ARROZ DO FORNECEDOR', 1, 1, 'F-100')",
          "insert into est (estempparcod, estprocod, estqtde, estqtderes, estdispven) values "
          "(1, 100, 50, 0, 'S'), (1, 200, 100, 10, 'S'), (2, 300, 5, 0, 'S'), (1, 400, 7, 0, 'N')",
          "insert into uve (uvecod, uveprocod, uveestprocod, uveestempparcod, uvessegcod, uvecom, uve_cod_barras, uvemult) values "
          "(110, 100, 100, 1, 10, 'S', '7890000000100', 1), (130, 100, 100, 1, 30, 'N', '7890000000130', 12), "
          "(210, 200, 200, 1, 10, 'S', '7890000000200', 1), (220, 200, 200, 1, 20, 'S', '7890000000201', 10), "
          "(310, 300, 300, 2, 10, 'S', '7890000000300', 1), (410, 400, 400, 1, 10, 'S', '7890000000400', 1)",
          "insert into fpe (fpeforparcod, fpeempparcod, fpeprocod) values (50, 1, 101)",
          "insert into fae (faeforparcod, faeempparcod, faeprocod) values (60, 1, 200)"})
        ExecutarComando(QString::fromLatin1(sql));
}
